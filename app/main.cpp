// Starts the program: the main window loads (placement and disclaimer) and,
// once the user has accepted, shows itself until the program ends.
#include <QApplication>
#include <QIcon>

#include "frm_ohmette.h"
#include "qt_calc_services.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LED Resistor Calculator"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.led_resistor_calculator"));

    QtCalcServices services;
    frmOhmette window(services);
    window.Load();
    // Set once the disclaimer is answered: drawing the icon's sizes would
    // otherwise hold up the disclaimer.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/app-icon.svg")));
    window.show();
    return QApplication::exec();
}
