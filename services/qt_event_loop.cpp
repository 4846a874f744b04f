// Chooses the event loop from the environment, as Qt chooses the platform
// theme from it; where in doubt, GLib's loop stays.
#include "services/qt_event_loop.h"

#include <array>

#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace {

// The desktops for which Qt loads GTK's platform theme where it is installed.
constexpr std::array<const char *, 7> kGtkDesktops{"GNOME", "X-CINNAMON", "PANTHEON", "UNITY",
                                                   "MATE",  "XFCE",       "LXDE"};

// A list of desktop names as XDG_CURRENT_DESKTOP gives it ("ubuntu:GNOME"),
// or a session's name or path as DESKTOP_SESSION does ("xfce").
bool NamesGtkDesktop(const QByteArray &names)
{
    for (QByteArray name : names.toUpper().split(':')) {
        name = name.mid(name.lastIndexOf('/') + 1);
        for (const char *desktop : kGtkDesktops) {
            if (name == desktop) {
                return true;
            }
        }
    }
    return false;
}

bool GtkThemeMayLoad()
{
    // A theme the user names is the one Qt loads; otherwise the desktop's.
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) {
        return qgetenv("QT_QPA_PLATFORMTHEME").toLower().contains("gtk");
    }
    return NamesGtkDesktop(qgetenv("XDG_CURRENT_DESKTOP")) || NamesGtkDesktop(qgetenv("DESKTOP_SESSION")) ||
           !qEnvironmentVariableIsEmpty("GNOME_DESKTOP_SESSION_ID");
}

} // namespace

void PreferQtEventLoop()
{
    if (qEnvironmentVariableIsSet("QT_NO_GLIB") || GtkThemeMayLoad()) {
        return;
    }
    qputenv("QT_NO_GLIB", "1");
}
