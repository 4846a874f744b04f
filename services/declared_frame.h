// The frame a window manager or compositor declares round a window. Under
// X11 that is the window's _NET_FRAME_EXTENTS, read afresh each time: Qt
// keeps its own figure from the last configure event, which a manager that
// reparents the window after it (weston's) leaves at none, and where a
// manager declares nothing Qt measures the manager's frame window, which
// can hold an invisible shadow (weston's 32 pixels a side). Elsewhere it is
// what Qt knows of the frame, which on Wayland it draws itself.
#pragma once

#include <optional>

#include <QMargins>

class QWindow;

// In the window's device-independent pixels; none while nothing is declared.
std::optional<QMargins> DeclaredFrame(const QWindow &window);
