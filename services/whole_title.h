// Room for a dialog's whole title where Qt draws the title bar itself: on
// Wayland, unless the compositor decorates the window, Qt's own decoration
// centres the title between the window's icon and three buttons and cuts
// off what does not fit, so a prompt sized for its contents showed "Source
// Volt". Elsewhere the window manager draws the title and this asks for
// nothing.
#pragma once

#include <QString>

// The least width, in pixels, of a dialog whose whole title should show;
// 0 where the toolkit draws no title bar.
int WidthForWholeTitle(const QString &title);
