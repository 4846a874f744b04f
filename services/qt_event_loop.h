// Qt's own event loop for this process rather than GLib's, unless GTK's
// platform theme may be loaded. GLib's loop makes a system call for every
// event posted, and showing a window posts one for each of its widgets: the
// main window's 77 cost some 80 writes between Yes and its map. Qt's loop
// wakes once for all that are waiting. GTK's theme takes the desktop's
// settings (a dark style chosen while the program runs, say) from GLib's
// loop, so wherever the user or the desktop may bring it, GLib's stays; so
// does a setting of QT_NO_GLIB the user made. Call before the QApplication
// is made.
#pragma once

void PreferQtEventLoop();
