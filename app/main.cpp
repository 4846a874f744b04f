// Starts the program: the disclaimer first and, once the user has accepted
// it, the main window, placed by the rule, until the program ends.
#include <QApplication>
#include <QIcon>

#include "services/qt_calc_services.h"
#include "windows/frm_ohmette.h"
#include "windows/place_window.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LED Resistor Calculator"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.led_resistor_calculator"));

    // The window's Load in its two halves, the disclaimer before the window
    // is built: the user sees none of the window until Yes, and No must not
    // wait for it. What the user sees is the same as a Load before showing.
    QtCalcServices services;
    frmOhmette::AskToAcceptDisclaimer(services);
    // Set once the disclaimer is answered: drawing the icon's sizes would
    // otherwise hold up the disclaimer.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app-icon.svg")));
    frmOhmette window(services);
    PlaceWindow(window);
    window.show();
    return QApplication::exec();
}
