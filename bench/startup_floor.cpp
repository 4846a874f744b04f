// The least Qt 6 program that does what the calculator shows at start: a
// message box with the same text, icon, buttons and title, then on Yes a
// plain window as large as the calculator's (85 % of the screen) with 16
// child widgets and a 200 x 146 picture. The start-up benchmark measures the
// calculator against it.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMessageBox box(
        QMessageBox::Warning, QStringLiteral("Warning"),
        QStringLiteral("A presumption has been made that the user has some electronics experience.  "
                       "The author is not responsible for any undesirable results or disasters "
                       "resulting from using information derived by this program.  By continuing, "
                       "you hold the author harmless.\n\nDo you wish to continue?"),
        QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) {
        return 0;
    }

    QWidget window;
    window.setWindowTitle(QStringLiteral("LED Resistor Calculator 1.0"));
    // The calculator's size, so that both backing stores cost the same.
    const QRect screen = window.screen()->availableGeometry();
    window.resize(qRound(screen.width() * 0.85), qRound(screen.height() * 0.85));
    for (int i = 0; i < 15; ++i) {
        auto *edit = new QLineEdit(&window);
        edit->setGeometry(10 + (i % 5) * 100, 10 + (i / 5) * 40, 90, 25);
    }
    QPixmap drawing(200, 146);
    drawing.fill(Qt::white);
    auto *picture = new QLabel(&window);
    picture->setPixmap(drawing);
    picture->setGeometry(10, 140, 204, 150);
    window.show();
    return QApplication::exec();
}
