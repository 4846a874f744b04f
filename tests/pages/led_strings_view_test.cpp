// The LED strings page of the main window: reached by its access key and by
// Ctrl+Tab, the worked example on a car driven from the keyboard, a plain
// message where no plan is possible, its inputs named by their labels, its
// section in the copied results, and the fit at 868 x 628 (and at 200 %):
// the whole plan on the page, the window scrolling only up and down.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "advice/milliamps_question.h"
#include "advice/spoken_text.h"
#include "window_test_support.h"
#include "windows/frm_ohmette.h"

class LedStringsViewTest : public QObject {
    Q_OBJECT

    static QString Text(const frmOhmette &window, const char *name)
    {
        return Control<QLabel>(window, name)->text();
    }

    // The worked example: typed 12 V, 2 V, 15 mA; a "12 V car", red LEDs and
    // a 20 mA limit on the worst-case page.
    static void CarWithRedLeds(frmOhmette &window, ScriptedQtServices &services)
    {
        Calculate(window, services, {"12", "2", "0.015"});
        Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
        ChooseSupply(window, QStringLiteral("12 V car"));
        Control<QComboBox>(window, "cboLed")->setCurrentIndex(3); // red
        TypeInto(Control<QDoubleSpinBox>(window, "txtCurrentLimit"), QStringLiteral("20"));
    }

private slots:
    void reachedByItsAccessKeyAndCtrlTab();
    void workedExampleFromTheKeyboard();
    void noPlanIsAPlainMessage();
    void inputsAreNamedByTheirLabels();
    void copyAddsTheSectionOnceThereIsAPlan();
    void fitsTheWindow();
    void aMessageIsInViewAfterANewCalculationAndTheInputsStayStill();
    void aCurrentNoLedTakesAsksForMilliamperes();
};

void LedStringsViewTest::reachedByItsAccessKeyAndCtrlTab()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    QTest::keyClick(&window, Qt::Key_L, Qt::AltModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgLedStrings"));
    // The page is built as it is first shown; the focus follows.
    QTRY_COMPARE(QApplication::focusWidget(), Control(window, "txtLedCount"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgDriver"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgLedStrings"));
    // Tab goes from the count to the share, then on to Copy Results: the
    // figures are stops only while a screen reader is active.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), Control(window, "txtLowestShare"));

    // From the result line, where a calculation leaves a screen reader's
    // focus, too.
    QAccessible::setActive(true);
    services.script.TypeAll({"5", "2.1", "0.015"});
    ClickOn(Control(window, "txtSourceVoltage"));
    QCOMPARE(QApplication::focusWidget(), Control(window, "lblResult"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgLedStrings"));
    QAccessible::setActive(false);
}

void LedStringsViewTest::workedExampleFromTheKeyboard()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    CarWithRedLeds(window, services);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Control(window, "txtLedCount"));
    TypeInto(Control<QDoubleSpinBox>(window, "txtLedCount"), QStringLiteral("10"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    TypeInto(Control<QDoubleSpinBox>(window, "txtLowestShare"), QStringLiteral("50"));

    QCOMPARE(Text(window, "lblArrangement"),
             QStringLiteral("3 strings of 3 LEDs and 1 string of 1 LED, each with its own resistor "
                            "(4 resistors)"));
    QCOMPARE(Text(window, "lblFullCurrent"), QStringLiteral("11 mA"));
    QCOMPARE(Text(window, "lblFullCurrentRange"), QStringLiteral("7.6-17.7 mA"));
    QCOMPARE(Text(window, "lblFullResistorWatts"), QStringLiteral("up to 158 mW"));
    QCOMPARE(Text(window, "lblFullRating"), QStringLiteral("1/2 W leaded (2x margin at 25 \u00B0C)"));
    QCOMPARE(Text(window, "lblWhyNotLonger"),
             QStringLiteral("4 in a string: even 390 \u03A9, the smallest E12 value within the 20 mA limit, "
                            "would leave 6.2 mA at the lowest supply, under 7.5 mA (half of 15 mA)"));
    QCOMPARE(Text(window, "lblSupplyCurrent"), QStringLiteral("45.1 mA (70.1 mA at the highest corner)"));
    QCOMPARE(Text(window, "lblStringsEfficiency"), QStringLiteral("40 %"));
    // The one LED left over has a string of its own.
    QVERIFY(Control(window, "lblShorterTitle")->isVisibleTo(&window));
    QCOMPARE(Text(window, "lblShorterTitle"), QStringLiteral("1 string of 1 LED"));
    // The picture is named by the arrangement and described string by string.
    QCOMPARE(ReaderName(Control(window, "picStrings")), Text(window, "lblArrangement"));
    QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(Control(window, "picStrings"));
    QCOMPARE(
        picture->text(QAccessible::Description),
        QStringLiteral("3 strings of 3 LEDs, each with 560 \u03A9; 1 string of 1 LED, each with 820 \u03A9"));

    // Nine LEDs make equal strings alone.
    TypeInto(Control<QDoubleSpinBox>(window, "txtLedCount"), QStringLiteral("9"));
    QVERIFY(!Control(window, "lblShorterTitle")->isVisibleTo(&window));
    QCOMPARE(Text(window, "lblFullResistor"), QStringLiteral("560 \u03A9"));

    // The series follows the standard-parts page.
    Control<QComboBox>(window, "cboSeries")->setCurrentIndex(1); // E24
    QVERIFY2(Text(window, "lblFullResistor") != QStringLiteral("560 \u03A9"),
             qPrintable(Text(window, "lblFullResistor")));
}

void LedStringsViewTest::noPlanIsAPlainMessage()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(2);
    QCOMPARE(Text(window, "lblStringsProblem"),
             QStringLiteral("No calculation yet: calculate a resistance first."));
    QVERIFY(!Control(window, "lblArrangement")->isVisibleTo(&window));

    // An LED voltage above the lowest supply on the worst-case page.
    Calculate(window, services, {"5", "2.1", "0.015"});
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
    TypeInto(Control<QDoubleSpinBox>(window, "txtSupplyLow"), QStringLiteral("2"));
    TypeInto(Control<QDoubleSpinBox>(window, "txtSupplyHigh"), QStringLiteral("5"));
    QCOMPARE(
        Text(window, "lblStringsProblem"),
        QStringLiteral("Not even one LED can be lit. 1 in a string: even 1 \u03A9 would leave 382 \u00B5A at "
                       "the lowest supply, under 7.5 mA (half of 15 mA). See Driver (Alt+V) for other ways "
                       "to drive it."));
    // A range upside down.
    TypeInto(Control<QDoubleSpinBox>(window, "txtSupplyLow"), QStringLiteral("6"));
    QCOMPARE(Text(window, "lblStringsProblem"),
             QStringLiteral("The lowest supply voltage is above the highest."));
    for (QLabel *label : Control(window, "grpLedStrings")->findChildren<QLabel *>()) {
        const QString text = label->text().toLower();
        QVERIFY2(!text.contains(QLatin1String("nan")) && !text.contains(QLatin1String("inf")),
                 qPrintable(label->text()));
    }
}

void LedStringsViewTest::inputsAreNamedByTheirLabels()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(2);
    QCOMPARE(ReaderName(Control(window, "txtLedCount")), QStringLiteral("Number of LEDs"));
    QCOMPARE(ReaderName(Control(window, "txtLowestShare")), QStringLiteral("Lowest current (% of wanted)"));
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtLedCount")->maximum(), 10000);
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtLowestShare")->minimum(), 1);
    QCOMPARE(ReaderName(Control(window, "lblNoParallel")),
             QStringLiteral("LEDs in parallel on one resistor share its current unevenly: the one with the "
                            "lowest forward voltage takes most of it."));
}

void LedStringsViewTest::copyAddsTheSectionOnceThereIsAPlan()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"12", "2", "0.015"});
    auto *copy = Control<QPushButton>(window, "cmdCopyResults");
    copy->click();
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1String("LED strings")));
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(2);
    // Copy Results stands under every page.
    QVERIFY(copy->isVisible());
    copy->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QLatin1String("LED series resistor\n")), qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("\n\nLED strings\nLEDs: 10\nLowest current: half of 15 mA\n"
                                            "Arrangement: 2 strings of 5 LEDs, each with its own 150 \u03A9 "
                                            "resistor (2 resistors)\n")),
             qPrintable(copied));
}

void LedStringsViewTest::fitsTheWindow()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    // The client area the placement leaves under a window manager's frame.
    window.resize(868, 628);
    window.show();
    CarWithRedLeds(window, services);
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(2);
    TypeInto(Control<QDoubleSpinBox>(window, "txtLedCount"), QStringLiteral("10000"));
    QVERIFY(Control(window, "lblShorterTitle")->isVisible());
    // The whole plan shows on the page, which the window scrolls up and down
    // to, never to the side.
    auto *page = Control(window, "grpLedStrings");
    QTRY_VERIFY(page->layout()->totalMinimumSize().height() <= page->height());
    QVERIFY(page->layout()->totalMinimumSize().width() <= page->width());
    QVERIFY(!Control<QScrollArea>(window, "scrClient")->horizontalScrollBar()->isVisible());
}

// On a 1366 x 768 screen with a plan shown, scrolled down to its end in
// its tab: a new calculation of 3 V that the car's range does not hold.
// The page is back at its top, where the message about it is in view,
// under the inputs, which did not move as it appeared.
void LedStringsViewTest::aMessageIsInViewAfterANewCalculationAndTheInputsStayStill()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(1161, 653); // the placement rule's client on 1366 x 768
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CarWithRedLeds(window, services);
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(2);
    TypeInto(Control<QDoubleSpinBox>(window, "txtLedCount"), QStringLiteral("30"));
    auto *scroll = Control<QScrollArea>(window, "pgLedStrings");
    QApplication::processEvents();
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    QWidget *count = Control(window, "txtLedCount");
    const QPoint before = count->mapTo(scroll->widget(), QPoint(0, 0));

    // Alt+N from Copy Results, as a keyboard user starts it from there.
    Control(window, "cmdCopyResults")->setFocus(Qt::TabFocusReason);
    services.script.TypeAll({"3", "2.1", "0.015"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::AltModifier);
    QWidget *message = Control(window, "lblStringsMismatch");
    QTRY_VERIFY(message->isVisible()); // the button's press animates first
    QApplication::processEvents();
    for (const char *area : {"pgLedStrings", "scrClient"}) {
        const QWidget *view = Control<QScrollArea>(window, area)->viewport();
        const QRect shown(message->mapTo(view, QPoint(0, 0)), message->size());
        QVERIFY2(view->rect().contains(shown), area);
    }
    QCOMPARE(count->mapTo(scroll->widget(), QPoint(0, 0)), before);
}

// 2 typed for a red LED's 2 mA: the page asks whether milliamperes were
// meant, under its messages, where a screen reader reaches and reads it.
void LedStringsViewTest::aCurrentNoLedTakesAsksForMilliamperes()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"12", "2", "2"});
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(2);
    const std::string question = ledcalc::MilliampsQuestion(12, 2, 2);
    QVERIFY(Control(window, "lblStringsCurrentQuestion")->isVisible());
    QCOMPARE(Text(window, "lblStringsCurrentQuestion"), QString::fromStdString(question));
    QCOMPARE(ReaderName(Control(window, "lblStringsCurrentQuestion")),
             QString::fromStdString(ledcalc::SpokenText(question)));
    QAccessible::setActive(true);
    QVERIFY(TabChain(window).contains(QStringLiteral("lblStringsCurrentQuestion")));
    QAccessible::setActive(false);

    Calculate(window, services, {"12", "2", "0.002"});
    QVERIFY(!Control(window, "lblStringsCurrentQuestion")->isVisible());
}

QTEST_MAIN(LedStringsViewTest)
#include "led_strings_view_test.moc"
