// Starts the program: the disclaimer first and, once the user has accepted
// it, the main window, placed by the rule, until the program ends.
#include <QApplication>
#include <QIcon>

#include "services/compositor_title_bars.h"
#include "services/qt_calc_services.h"
#include "windows/frm_ohmette.h"
#include "windows/main_window_in_waiting.h"
#include "windows/place_window.h"

int main(int argc, char *argv[])
{
    PreferCompositorTitleBars(); // before Qt connects to the display
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LED Resistor Calculator"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.led_resistor_calculator"));

    // The window's Load in its two halves, the disclaimer first: the user
    // sees none of the window until Yes, and No must not wait for it. The
    // window is built, hidden, while the disclaimer waits for its answer.
    QtCalcServices services;
    MainWindowInWaiting waiting(services);
    frmOhmette::AskToAcceptDisclaimer(services);
    frmOhmette &window = waiting.Window();
    PlaceWindow(window);
    window.show();
    // The program's icon, for the main window and the windows to come. The
    // main window's goes to the window manager once its map has been asked
    // for: the map need not wait for the icon's conversion and 33 KB, and the
    // manager takes the icon as it comes.
    QApplication::setWindowIcon(waiting.Icon());
    return QApplication::exec();
}
