// On a Wayland desktop whose compositor draws title bars itself (it offers
// the xdg-decoration protocol, as KDE's KWin, sway and other wlroots
// compositors do), Qt's own title bars are turned off for this process.
// To draw its own, Qt initialises EGL (Mesa, with LLVM for its software
// renderer) before the first frame, some 50 ms that such a desktop does not
// need. Where the protocol is not offered (GNOME, weston) nothing changes,
// and a setting of QT_WAYLAND_DISABLE_WINDOWDECORATION the user made is
// kept as it is. Call before the QApplication is made.
#pragma once

void PreferCompositorTitleBars();
