// The main window as designed: every control where the design puts it, the
// about text in its two designed lines, and the tab order.
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "window_test_support.h"
#include "windows/frm_ohmette.h"

// Compares a freshly built main window with its design: a table of controls first, then the about
// text's line layout, the tab chain, and the painted pixels of the drawing and the icon. The _data
// slot fills the table, and Qt Test runs the slot of the same name once for each row, each time
// with a new window. The tests share no state. The two that depend on text layout or on focus show
// the window and wait for it; the others read it unshown.
class FrmOhmetteDesignTest : public QObject {
    Q_OBJECT

private slots:
    void controlsAreWhereTheDesignPutsThem_data();
    void controlsAreWhereTheDesignPutsThem();
    void aboutTextShowsItsTwoDesignedLines();
    void tabOrderFollowsTheDesignAndExitHoldsTheFocus();
    void drawingAndIconArePainted();
};

void FrmOhmetteDesignTest::controlsAreWhereTheDesignPutsThem_data()
{
    // QFETCH finds a column by its name and type, so these names must match the variables in the
    // test, and each row must give its values in this order.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    // For the about text, 1560, 720, 3615 and 615 twips divided by 15 give 104, 48, 241 and 41.
    QTest::addColumn<QRect>("pixels"); // twips / 15
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("accessibleName");

    QTest::newRow("wattage box") << "txtResistorWatts"
                                 << "ValueBox" << QRect(368, 320, 100, 25) << ""
                                 << "Resistor Wattage";
    // The text is compared exactly, with the space before the first line break and the break at
    // the end. That last break makes an empty third paragraph, which the test of the shown lines
    // has to skip.
    QTest::newRow("about text")
        << "txtAbout"
        << "QPlainTextEdit" << QRect(104, 48, 241, 41)
        << "This program allows the calculation of the resistor \nneeded in an LED circuit.\n"
        << "About this program";
    QTest::newRow("drawing") << "picSchematic"
                             << "CircuitPicture" << QRect(104, 152, 204, 150) << ""
                             << "Circuit drawing";
    QTest::newRow("ohms box") << "txtOhms"
                              << "ClickableLineEdit" << QRect(368, 264, 100, 25) << ""
                              << "Ohms";
    QTest::newRow("current box") << "txtCurrent"
                                 << "ClickableLineEdit" << QRect(368, 176, 100, 25) << ""
                                 << "Current (Amps)";
    QTest::newRow("drop box") << "txtVoltDrop"
                              << "ClickableLineEdit" << QRect(368, 120, 100, 25) << ""
                              << "Voltage Drop";
    QTest::newRow("LED voltage box") << "txtLoadVoltage"
                                     << "ClickableLineEdit" << QRect(232, 120, 100, 25) << ""
                                     << "LED Voltage (Vf)";
    // The only line edit in the table that opens with a text; the others must be empty.
    QTest::newRow("source voltage box")
        << "txtSourceVoltage"
        << "ClickableLineEdit" << QRect(104, 120, 100, 25) << "Click here to start"
        << "Source Voltage";
    // The ampersand marks the shortcut letter and is part of what text() returns, while the
    // accessible name must be without it.
    QTest::newRow("exit button") << "cmdExit"
                                 << "QPushButton" << QRect(184, 312, 100, 33) << "E&xit Program"
                                 << "Exit Program";
    QTest::newRow("wattage label") << "lblResistorWatts"
                                   << "QLabel" << QRect(368, 304, 105, 17) << "Resistor Wattage"
                                   << "Resistor Wattage";
    // The accessible name is a word here, since the sign alone would tell a screen reader's user
    // little.
    QTest::newRow("copyright sign") << "lblCopyRight"
                                    << "ClickableLabel" << QRect(104, 304, 33, 41) << "\u00A9"
                                    << "Copyright";
    QTest::newRow("ohms label") << "lblOhms"
                                << "QLabel" << QRect(360, 248, 113, 17) << "Ohms"
                                << "Ohms";
    QTest::newRow("current label") << "lblCurrent"
                                   << "QLabel" << QRect(368, 160, 100, 17) << "Current (Amps)"
                                   << "Current (Amps)";
    QTest::newRow("drop label") << "lblVoltDrop"
                                << "QLabel" << QRect(368, 104, 100, 17) << "Voltage Drop"
                                << "Voltage Drop";
    QTest::newRow("LED voltage label") << "lblLoadVoltage"
                                       << "QLabel" << QRect(232, 104, 100, 17) << "LED Voltage (Vf)"
                                       << "LED Voltage (Vf)";
    // The object name is spelled exactly as the window sets it: the lookup goes by it, and another
    // spelling stops the test run.
    QTest::newRow("source voltage label") << "Label1lblSourceVoltage"
                                          << "QLabel" << QRect(104, 104, 100, 17) << "Source Voltage"
                                          << "Source Voltage";
}

void FrmOhmetteDesignTest::controlsAreWhereTheDesignPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, pixels);
    QFETCH(QString, text);
    QFETCH(QString, accessibleName);

    ScriptedQtServices services;
    frmOhmette window(services);
    // The temporary byte array lives until the end of this statement, long enough for the lookup
    // that reads its characters.
    QWidget *control = Control(window, name.toLatin1().constData());
    // This is the exact class and not a base: a plain QLineEdit in place of a ClickableLineEdit
    // fails here, though it would pass the casts below.
    QCOMPARE(control->metaObject()->className(), kind);
    // The geometry is relative to the parent widget. The tab order test checks that the design
    // panel begins at the window's corner, which makes these the window's coordinates too.
    QCOMPARE(control->geometry(), pixels);
    QCOMPARE(control->accessibleName(), accessibleName);
    // The casts also accept derived classes, so ClickableLineEdit is handled as a line edit. A
    // control that fits none of the four branches has its text column left unchecked.
    if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->alignment(), Qt::AlignCenter);
        QVERIFY(!edit->isReadOnly());
    } else if (auto *label = qobject_cast<QLabel *>(control)) {
        QCOMPARE(label->text(), text);
    } else if (auto *button = qobject_cast<QPushButton *>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto *about = qobject_cast<QPlainTextEdit *>(control)) {
        QCOMPARE(about->toPlainText(), text);
        QVERIFY(about->isReadOnly());
        QCOMPARE(about->frameShape(), QFrame::NoFrame);
    }
}

// The designed line break after "resistor" is the only one: no line wraps
// in the box at its designed width (also run at 200 % scale by CTest).
void FrmOhmetteDesignTest::aboutTextShowsItsTwoDesignedLines()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    // Line counts come from the laid-out text, so the window has to be on screen before they are
    // read.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *about = Control<QPlainTextEdit>(window, "txtAbout");
    QCOMPARE(about->geometry(), QRect(104, 48, 241, 41)); // 1560, 720, 3615 x 615 twips
    QStringList shownLines;
    // A block is one paragraph, ended by a line break in the text; lineCount tells how many lines
    // it takes after wrapping. A count of 2 would mean the box is too narrow for the font.
    for (QTextBlock block = about->document()->begin(); block.isValid(); block = block.next()) {
        // Skips the empty paragraph after the final line break.
        if (!block.text().isEmpty()) {
            QCOMPARE(block.layout()->lineCount(), 1);
            // Trimming drops the space that the designed text has before its first line break.
            shownLines << block.text().trimmed();
        }
    }
    QCOMPARE(shownLines, QStringList({"This program allows the calculation of the resistor",
                                      "needed in an LED circuit."}));
    // Both lines stand inside the box.
    QVERIFY(about->document()->size().height() <= about->viewport()->height());
}

void FrmOhmetteDesignTest::tabOrderFollowsTheDesignAndExitHoldsTheFocus()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    QCOMPARE(window.windowTitle(), QStringLiteral("LED Resistor Calculator 1.0"));
    window.show();
    // The focus widget is known only while the window is active, and TabChain passes over whatever
    // is not visible, so both checks below need the window shown.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), Control(window, "cmdExit"));
    // The designed controls' panel starts at the window's top left corner,
    // so that their designed places are the window's.
    QCOMPARE(Control(window, "pnlDesign")->mapTo(&window, QPoint(0, 0)), QPoint(0, 0));

    // The walk starts at cmdExit and ends on coming back to it, so each name stands once and the
    // list closes into a ring.
    const QStringList order = TabChain(window);
    // The designed chain, then the advice pages' tabs and the shown page's
    // controls: Tab passes over the hidden page's.
    QCOMPARE(order, QStringList({"cmdExit", "txtSourceVoltage", "txtLoadVoltage", "txtVoltDrop", "txtCurrent",
                                 "txtOhms", "txtAbout", "txtResistorWatts", "tabAdvicePages",
                                 "cmdNewCalculation", "cboSeries", "cmdCopyResults"}));
}

// How many of the image's pixels inside the rectangle have that colour.
static int PixelsOfColour(const QImage &image, const QRect &area, QRgb colour)
{
    // Both loops include the last row and column, because QRect's right() and bottom() lie inside
    // the rectangle: one 64 wide from 0 ends at 63.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            // Only an exact match counts, so the blended pixels along smooth edges are left out.
            // The alpha byte is compared too; qRgb sets it to opaque, so callers convert to RGB32
            // first.
            count += static_cast<int>(image.pixel(x, y) == colour);
        }
    }
    return count;
}

// The drawing and the icon are SVG, painted by a Qt plugin that a system
// may lack; without it both are silently empty, so their pixels are read.
void FrmOhmetteDesignTest::drawingAndIconArePainted()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    auto *picture = Control<QFrame>(window, "picSchematic");
    // grab() renders the widget without the window being shown.
    const QImage drawing = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The frame is left out, so that its lines cannot pass for the drawing's.
    const QRect inside = picture->contentsRect();
    // White paper with black line art: most of it white, some of it black.
    QVERIFY2(PixelsOfColour(drawing, inside, qRgb(255, 255, 255)) > inside.width() * inside.height() / 2,
             "the drawing's white paper is not painted");
    // An unpainted drawing has no black lines, so a modest count is enough to tell it from a
    // painted one. The white check alone could be met by an empty white background.
    QVERIFY2(PixelsOfColour(drawing, inside, qRgb(0, 0, 0)) > 200, "the drawing's lines are not painted");

    // At a scale of 1 the icon has at most 64 x 64 = 4096 pixels, of which more than 500 must have
    // the tile's exact colour.
    const QImage icon = QIcon(QStringLiteral(":/app-icon.svg")).pixmap(QSize(64, 64)).toImage();
    // Checked before any pixel is read, so a missing icon is reported as such and not as a wrong
    // colour.
    QVERIFY2(!icon.isNull(), "the icon is not painted");
    // The icon's dark blue tile.
    QVERIFY(PixelsOfColour(icon.convertToFormat(QImage::Format_RGB32), icon.rect(), qRgb(0x1f, 0x3b, 0x5c)) >
            500);
}

// Supplies main() with a QApplication, which the widgets, pixmaps and icon here need.
QTEST_MAIN(FrmOhmetteDesignTest)
#include "frm_ohmette_design_test.moc"
