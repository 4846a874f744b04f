// The worst-case page of the main window: reached by its access key and by
// Ctrl+Tab, driven from the keyboard, following the typed values, showing
// the worked example, a plain message for a low above a high, never "nan"
// or "inf", labelled for a screen reader, fitting 1024 x 768, and adding
// its section to the copied results once something differs from as typed;
// a driving part's drop in the box, in the circuit the page hands on and in
// the copied section, until a new circuit.
#include <algorithm>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "advice/milliamps_question.h"
#include "advice/pulsed/drive_parts.h"
#include "advice/spoken_text.h"
#include "advice/worst_case.h"
#include "pages/current_chart_view.h"
#include "pages/worst_case_view.h"
#include "window_test_support.h"
#include "windows/frm_ohmette.h"

class WorstCaseViewTest : public QObject {
    Q_OBJECT

    static QString Text(const frmOhmette &window, const char *name)
    {
        return Control<QLabel>(window, name)->text();
    }

    // The README's example typed in: 5 V, 2.1 V, 15 mA, in E12.
    static void CalculateExample(frmOhmette &window, ScriptedQtServices &services)
    {
        Calculate(window, services, {"5", "2.1", "0.015"});
    }

    // The page is built as it is first shown.
    static void ShowWorstCase(frmOhmette &window)
    {
        Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
    }

private slots:
    void reachedByItsAccessKeyAndCtrlTab();
    void followsTheTypedValuesWithATypicalSpread();
    void workedExampleFromTheKeyboard();
    void lowAboveHighIsAPlainMessage();
    void noNanOrInfForAnyPresetOrColour();
    void inputsAreNamedByTheirLabels();
    void fitsTheWindowAt1024x768();
    void copyAddsTheSectionOnlyWhenSomethingDiffers();
    void aTypedValueOutsideItsRangeIsNamedNotMixed();
    void theChartShowsCurrentsUnderTheMouseAndCopiesAsAPicture();
    void aCellPresetShowsHowLongTheBatteryRunsTheLed();
    void anLedAboveItsSourceIsCheckedStraightOnIt();
    void aCurrentNoLedTakesAsksForMilliamperes();
    void aDrivingPartGivesItsDropAtEachCorner();
};

void WorstCaseViewTest::reachedByItsAccessKeyAndCtrlTab()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    QVERIFY(pages->currentWidget()->isAncestorOf(Control(window, "grpStandardParts")));

    QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgWorstCase"));
    // Ctrl+Tab goes round the five pages, Ctrl+Shift+Tab back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgLedStrings"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgDriver"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgPulsed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(pages->currentWidget()->isAncestorOf(Control(window, "grpStandardParts")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgPulsed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgDriver"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgLedStrings"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentWidget(), Control(window, "pgWorstCase"));

    // Tab walks the inputs in order, each box's own editor taking the keys.
    Control(window, "cboSupply")->setFocus();
    QStringList walked;
    for (int step = 0; step < 10; ++step) {
        QWidget *focus = QApplication::focusWidget();
        walked << (focus->parentWidget() != nullptr &&
                           qobject_cast<QDoubleSpinBox *>(focus->parentWidget()) != nullptr
                       ? focus->parentWidget()->objectName()
                       : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(walked,
             QStringList({"cboSupply", "txtSupplyLow", "txtSupplyHigh", "cboLed", "txtLedLow", "txtLedHigh",
                          "cboDrivenBy", "txtOtherDrop", "txtCurrentLimit", "txtAmbient"}));
}

void WorstCaseViewTest::followsTheTypedValuesWithATypicalSpread()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    ShowWorstCase(window);
    QCOMPARE(Text(window, "lblWorstProblem"),
             QStringLiteral("No recommended part yet: calculate a resistance first."));
    QCOMPARE(Text(window, "lblVerdict"), QStringLiteral("-"));

    CalculateExample(window, services);
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtSupplyLow")->text(), QStringLiteral("5"));
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtSupplyHigh")->text(), QStringLiteral("5"));
    // LEDs of one type spread round the typed voltage until a range is chosen.
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtLedLow")->text(), QStringLiteral("1.9"));
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtLedHigh")->text(), QStringLiteral("2.3"));
    QCOMPARE(Control<QComboBox>(window, "cboSupply")->currentText(), QStringLiteral("As typed (5 V)"));
    QCOMPARE(Control<QComboBox>(window, "cboLed")->currentText(),
             QStringLiteral("Typical spread (1.9-2.3 V)"));
    // The typed current is a target, not a maximum: no limit until one is typed.
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtCurrentLimit")->text(), QStringLiteral("none"));
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtAmbient")->text(), QStringLiteral("25"));
    QCOMPARE(
        Text(window, "lblChecking"),
        QStringLiteral("Checking 220 \u03A9 (E12, \u00B110 %), the part recommended under Standard Parts"));
    // 220 ohms +-10 % at 2.7 to 3.1 V.
    QCOMPARE(Text(window, "lblWorstCurrent"), QStringLiteral("11.3-15.6 mA"));
    QCOMPARE(
        Text(window, "lblVerdict"),
        QStringLiteral("11.3-15.6 mA, from 24 % under to 4 % over the wanted 15 mA; 220 \u03A9 (E12) holds"));
    const auto *chart = Control<CurrentChartView>(window, "picCurrentChart");
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->Chart().bands.size(), std::size_t{1});
    QVERIFY(!Control(window, "lblWorstProblem")->isVisibleTo(&window));

    // Another series changes the part the page is about.
    Control<QComboBox>(window, "cboSeries")->setCurrentIndex(3); // E96: 196 ohms
    QCOMPARE(Text(window, "lblWorstCurrent"), QStringLiteral("13.7-15.9 mA"));
    // Every LED at exactly the typed voltage, which the part checked says.
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(0);
    QCOMPARE(Text(window, "lblWorstCurrent"), QStringLiteral("14.7-14.9 mA"));
    QVERIFY(Text(window, "lblChecking")
                .endsWith(QStringLiteral(", with every LED at exactly 2.1 V (no spread between LEDs)")));
}

void WorstCaseViewTest::workedExampleFromTheKeyboard()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    CalculateExample(window, services);
    QTest::keyClick(&window, Qt::Key_W, Qt::AltModifier);

    // Alt+Y to the supply list, Down to the first preset, the USB port.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Control(window, "cboSupply"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(Control<QComboBox>(window, "cboSupply")->currentText(),
             QStringLiteral("USB port (4.75-5.25 V)"));
    // Alt+D to the LED list, Down twice: past infrared to red.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(Control<QComboBox>(window, "cboLed")->currentText(), QStringLiteral("Red (1.8-2.2 V)"));
    // Alt+I to what drives the LED (Alt+R is the rights window's, Alt+E the
    // Pulsed tab's); the typed drop is the first choice.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Control(window, "cboDrivenBy"));
    QCOMPARE(Control<QComboBox>(window, "cboDrivenBy")->currentText(), QStringLiteral("Typed drop"));

    TypeInto(Control<QDoubleSpinBox>(window, "txtCurrentLimit"), QStringLiteral("20"));
    QCOMPARE(Text(window, "lblWorstCurrent"), QStringLiteral("10.7-17.3 mA"));
    QCOMPARE(Text(window, "lblWorstResistorVolts"), QStringLiteral("up to 3.42 V"));
    QCOMPARE(Text(window, "lblWorstResistorWatts"), QStringLiteral("up to 59.2 mW"));
    QCOMPARE(Text(window, "lblVerdict"), QStringLiteral("10.7-17.3 mA, within the 20 mA limit and above the "
                                                        "lowest acceptable 7.5 mA; 220 \u03A9 (E12) holds"));
    QCOMPARE(Text(window, "lblWorstRating"),
             QStringLiteral("1/8 W leaded (2x margin at 25 \u00B0C) over 4.75-5.25 V"));
    QCOMPARE(Text(window, "lblChipSize"), QStringLiteral("0805 (1/8 W, 150 V)"));

    TypeInto(Control<QDoubleSpinBox>(window, "txtCurrentLimit"), QStringLiteral("15"));
    QCOMPARE(Text(window, "lblVerdict"),
             QStringLiteral("over the 15 mA limit at the highest supply (5.25 V): up to 17.3 mA; use 270 "
                            "\u03A9, giving 8.8-14.2 mA"));

    // A hot enclosure derates the resistor.
    TypeInto(Control<QDoubleSpinBox>(window, "txtAmbient"), QStringLiteral("112.5"));
    QCOMPARE(Text(window, "lblWorstRating"),
             QStringLiteral(
                 "1/4 W leaded (2x margin, derated to 50 % at 112.5 \u00B0C) over 4.75-5.25 V; buy this "
                 "rating, not the 1/8 W under Standard Parts, which answers the typed 5 V at room "
                 "temperature alone"));
    // Typing into a range makes it a custom one.
    TypeInto(Control<QDoubleSpinBox>(window, "txtSupplyHigh"), QStringLiteral("5.5"));
    QCOMPARE(Control<QComboBox>(window, "cboSupply")->currentText(), QStringLiteral("Custom"));
}

void WorstCaseViewTest::lowAboveHighIsAPlainMessage()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateExample(window, services);
    ShowWorstCase(window);
    TypeInto(Control<QDoubleSpinBox>(window, "txtLedLow"), QStringLiteral("3"));
    QVERIFY(Control(window, "lblWorstProblem")->isVisible());
    QCOMPARE(Text(window, "lblWorstProblem"), QStringLiteral("The lowest LED voltage is above the highest."));
    for (const char *figure : {"lblWorstCurrent", "lblWorstResistorVolts", "lblWorstResistorWatts",
                               "lblVerdict", "lblWorstRating", "lblChipSize"}) {
        QCOMPARE(Text(window, figure), QStringLiteral("-"));
    }
    TypeInto(Control<QDoubleSpinBox>(window, "txtLedLow"), QStringLiteral("1.6"));
    QVERIFY(!Control(window, "lblWorstProblem")->isVisible());
    QCOMPARE(Text(window, "lblWorstCurrent"),
             QStringLiteral("11.3-17.1 mA")); // 1.6-2.3 V over 220 ohms +-10 %
}

void WorstCaseViewTest::noNanOrInfForAnyPresetOrColour()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateExample(window, services);
    ShowWorstCase(window);
    auto *supply = Control<QComboBox>(window, "cboSupply");
    auto *led = Control<QComboBox>(window, "cboLed");
    for (int s = 0; s < supply->count(); ++s) {
        supply->setCurrentIndex(s);
        for (int l = 0; l < led->count(); ++l) {
            led->setCurrentIndex(l);
            for (QLabel *label : Control(window, "grpWorstCase")->findChildren<QLabel *>()) {
                const QString text = label->text().toLower();
                QVERIFY2(!text.contains(QLatin1String("nan")) && !text.contains(QLatin1String("inf")) &&
                             !text.contains(QLatin1String("e+")) && !text.contains(QLatin1String("e-0")),
                         qPrintable(supply->currentText() + " " + led->currentText() + ": " + label->text()));
            }
        }
    }
}

void WorstCaseViewTest::inputsAreNamedByTheirLabels()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateExample(window, services);
    ShowWorstCase(window);
    const std::pair<const char *, const char *> inputs[] = {
        {"cboSupply", "Supply"},
        {"txtSupplyLow", "Lowest supply (V)"},
        {"txtSupplyHigh", "Highest supply (V)"},
        {"cboLed", "LED"},
        {"txtLedLow", "Lowest LED voltage (V)"},
        {"txtLedHigh", "Highest LED voltage (V)"},
        {"cboDrivenBy", "Driven by"},
        {"txtOtherDrop", "Other drop (V)"},
        {"txtCurrentLimit", "Current limit (mA)"},
        {"txtAmbient", "Ambient (\u00B0C)"},
    };
    for (const auto &input : inputs) {
        const char *name = input.first;
        const char *label = input.second;
        QCOMPARE(ReaderName(Control(window, name)), QString::fromUtf8(label));
        // The visible label beside it says the same.
        const QList<QLabel *> form = Control(window, "grpWorstCase")->findChildren<QLabel *>();
        const bool shown = std::any_of(form.begin(), form.end(), [&](QLabel *caption) {
            return caption->buddy() == Control(window, name) &&
                   caption->text().remove(QLatin1Char('&')) == QString::fromUtf8(label) + QLatin1Char(':');
        });
        QVERIFY2(shown, name);
    }
    // Figures read with their units as words.
    QCOMPARE(ReaderName(Control(window, "lblWorstCurrent")), QStringLiteral("11.3 to 15.6 milliamperes"));
}

void WorstCaseViewTest::fitsTheWindowAt1024x768()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    // The client area the placement leaves under a window manager's frame.
    window.resize(868, 628);
    window.show();
    // Typed within the Li-ion cell's and the ultraviolet LED's ranges.
    Calculate(window, services, {"4", "3.5", "0.015"});
    ShowWorstCase(window);
    auto *page = Control(window, "grpWorstCase");
    // The longest texts: the widest supply, a dark corner and a safe value
    // with its range, at a derated temperature.
    ChooseSupply(window, QStringLiteral("One Li-ion cell"));
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(10); // ultraviolet
    Control<QDoubleSpinBox>(window, "txtCurrentLimit")->setValue(1);
    Control<QDoubleSpinBox>(window, "txtAmbient")->setValue(112.5);
    QVERIFY(Control(window, "lblMayNotLight")->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(page->layout()->totalHeightForWidth(page->width()) <= page->height());
    QVERIFY(page->layout()->totalMinimumSize().width() <= page->width());
    // The window scrolls up and down where the chart makes the page taller
    // than it; never sideways.
    QVERIFY(Control(window, "tabAdvice")->geometry().right() < window.width());
}

void WorstCaseViewTest::copyAddsTheSectionOnlyWhenSomethingDiffers()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateExample(window, services);
    auto *copy = Control<QPushButton>(window, "cmdCopyResults");
    copy->click();
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1String("Worst case")));
    ShowWorstCase(window);
    copy->click();
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1String("Worst case")));

    ChooseSupply(window, QStringLiteral("USB port"));
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(3); // red
    copy->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QLatin1String("\n\nWorst case\nSupply: 4.75-5.25 V\nLED voltage: 1.8-2.2 V\n")),
             qPrintable(copied));
    QVERIFY(copied.contains(QLatin1String("LED current: 10.7-17.3 mA\n")));
    QVERIFY(copied.contains(QStringLiteral(
        "Checking 220 \u03A9 (E12, \u00B110 %), the part recommended under Standard Parts\n")));
    QVERIFY2(copied.contains(QStringLiteral("Current limit: none\n")), qPrintable(copied));
    QVERIFY2(copied.contains(QStringLiteral("Verdict: 10.7-17.3 mA, from 28 % under to 15 % over the wanted "
                                            "15 mA; 220 \u03A9 (E12) holds\n")),
             qPrintable(copied));

    // Back to the page's own choices: the section goes again.
    ChooseSupply(window, QStringLiteral("As typed"));
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(1); // the typical spread
    copy->click();
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1String("Worst case")));
    // A temperature alone is a change.
    Control<QDoubleSpinBox>(window, "txtAmbient")->setValue(40);
    copy->click();
    QVERIFY2(QGuiApplication::clipboard()->text().contains(QStringLiteral("Ambient: 40 \u00B0C")),
             qPrintable(QGuiApplication::clipboard()->text()));
}

// Typed 5 V with a car's supply chosen: both pages name the mismatch at
// their top and show nothing that mixes the two; "As typed" mends it.
void WorstCaseViewTest::aTypedValueOutsideItsRangeIsNamedNotMixed()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateExample(window, services);
    ShowWorstCase(window);
    ChooseSupply(window, QStringLiteral("12 V car"));
    const QString mismatch =
        QStringLiteral("The typed source voltage, 5 V, lies outside the supply range 11-14.4 "
                       "V: type it again within the range, or choose \"As typed\" under Worst "
                       "case.");
    QVERIFY(Control(window, "lblWorstMismatch")->isVisible());
    QCOMPARE(Text(window, "lblWorstMismatch"), mismatch);
    for (const char *figure : {"lblChecking", "lblWorstCurrent", "lblVerdict", "picCurrentChart"}) {
        QVERIFY2(!Control(window, figure)->isVisible(), figure);
    }
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(2);
    QVERIFY(Control(window, "lblStringsMismatch")->isVisible());
    QCOMPARE(Text(window, "lblStringsMismatch"), mismatch);
    for (const char *figure :
         {"lblArrangement", "lblFullCurrent", "lblStringsEfficiency", "picStringsChart"}) {
        QVERIFY2(!Control(window, figure)->isVisible(), figure);
    }

    ShowWorstCase(window);
    ChooseSupply(window, QStringLiteral("As typed"));
    QVERIFY(!Control(window, "lblWorstMismatch")->isVisible());
    QVERIFY(Control(window, "lblWorstCurrent")->isVisible());
}

void WorstCaseViewTest::theChartShowsCurrentsUnderTheMouseAndCopiesAsAPicture()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(1200, 900);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    CalculateExample(window, services);
    ShowWorstCase(window);
    ChooseSupply(window, QStringLiteral("USB port"));
    auto *chart = Control<CurrentChartView>(window, "picCurrentChart");
    QVERIFY(chart->isVisible());
    QVERIFY(chart->accessibleDescription().startsWith(
        QStringLiteral("LED current over a supply of 4.75 to 5.25")));

    const QPointF centre = QRectF(chart->rect()).center();
    QMouseEvent move(QEvent::MouseMove, centre, chart->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(chart, &move);
    QVERIFY2(chart->Readout().startsWith(QStringLiteral("At 4.")) &&
                 chart->Readout().contains(QStringLiteral(" V: 220 \u03A9 (E12) ")),
             qPrintable(chart->Readout()));

    // Reached by Tab from the last input, without a screen reader, and
    // copied with Ctrl+C: the keyboard alone.
    QVERIFY(!QAccessible::isActive());
    QGuiApplication::clipboard()->clear();
    Control(window, "txtAmbient")->setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 3 && QApplication::focusWidget() != chart; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), chart);
    QTest::keyClick(chart, Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    QCOMPARE(copied.size(), chart->size() * 2);
    // Painted, not blank: the band's colour is in it.
    const QColor band = chart->palette().color(QPalette::Highlight);
    bool found = false;
    for (int y = 0; y < copied.height() && !found; y += 2) {
        for (int x = 0; x < copied.width() && !found; x += 2) {
            found = QColor(copied.pixel(x, y)) == band;
        }
    }
    QVERIFY(found);
}

// A red LED at 5 mA from one coin cell: the battery section under the
// chart, its capacity typical until typed, its hours, the plain estimate,
// its chart over the hours with the cell's voltage, and its copied section;
// gone again with a supply that is no cell.
void WorstCaseViewTest::aCellPresetShowsHowLongTheBatteryRunsTheLed()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Calculate(window, services, {"3", "2", "0.005"});
    ShowWorstCase(window);
    QVERIFY(!Control(window, "pnlBatteryLife")->isVisible());
    ChooseSupply(window, QStringLiteral("One coin cell"));
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(3); // red
    QVERIFY(Control(window, "pnlBatteryLife")->isVisible());
    QVERIFY2(Text(window, "lblBatteryCells")
                 .startsWith(QStringLiteral("One coin cell (CR2032): 225 mAh at a light load")),
             qPrintable(Text(window, "lblBatteryCells")));
    QCOMPARE(Text(window, "lblBatteryResistorTitle"), QStringLiteral("With 220 \u03A9 (E12)"));
    // The LED on its curve glows to the cell's end, not dark while the cell lasts.
    QVERIFY2(Text(window, "lblBatteryResistorEnd")
                 .endsWith(QStringLiteral(" h (2.31 days), when the cell reaches its end voltage (2 V)")),
             qPrintable(Text(window, "lblBatteryResistorEnd")));
    QCOMPARE(Text(window, "lblBatteryPlain"),
             QStringLiteral("45 h: 225 mAh over the wanted 5 mA, the usual estimate"));
    const auto *chart = Control<CurrentChartView>(window, "picBatteryChart");
    QVERIFY(chart->isVisible());
    QVERIFY(chart->Chart().right.has_value());
    QCOMPARE(QString::fromStdString(chart->Chart().across.title), QStringLiteral("Time (h)"));
    QVERIFY(chart->accessibleDescription().startsWith(QStringLiteral("LED current over ")));

    // Alt+B to the capacity; a capacity of the user's own.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), Control(window, "txtBatteryCapacity"));
    TypeInto(Control<QDoubleSpinBox>(window, "txtBatteryCapacity"), QStringLiteral("180"));
    QVERIFY(Text(window, "lblBatteryCells").contains(QStringLiteral("180 mAh (yours)")));
    QCOMPARE(Text(window, "lblBatteryPlain"),
             QStringLiteral("36 h: 180 mAh over the wanted 5 mA, the usual estimate"));
    Control<QPushButton>(window, "cmdCopyResults")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("\nBattery\nCells: One coin cell (CR2032): 180 mAh (yours)")),
             qPrintable(copied));

    // Another supply that is cells takes their typical capacity; one that is
    // none hides the section.
    ChooseSupply(window, QStringLiteral("Two AA cells"));
    Calculate(window, services, {"3", "2", "0.005"});
    QCOMPARE(Control<QDoubleSpinBox>(window, "txtBatteryCapacity")->text(), QStringLiteral("2700"));
    ChooseSupply(window, QStringLiteral("USB port"));
    QVERIFY(!Control(window, "pnlBatteryLife")->isVisible());
}

// A blue LED of 3.1 V on a 3 V coin cell: no resistor to size (Standard
// Parts shows a negative drop), so the page checks the LED straight on the
// cell in words, the chart draws it, the battery section runs it, and the
// Driver page checks the same circuit.
void WorstCaseViewTest::anLedAboveItsSourceIsCheckedStraightOnIt()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"3", "3.1", "0.01"});
    ShowWorstCase(window);
    ChooseSupply(window, QStringLiteral("One coin cell"));
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(8); // blue
    QVERIFY(!Control(window, "lblWorstProblem")->isVisible());
    QCOMPARE(
        Text(window, "lblChecking"),
        QStringLiteral("No resistor: the LED's 3.1 V at 10 mA is at or above the source's 3 V, so the LED is "
                       "checked straight on the source"));
    QVERIFY2(Text(window, "lblLedModel").startsWith(QStringLiteral("a typical InGaN")),
             qPrintable(Text(window, "lblLedModel")));
    QVERIFY2(Text(window, "lblVerdict").startsWith(QStringLiteral("dark at the lowest supply (2 V): ")),
             qPrintable(Text(window, "lblVerdict")));
    QCOMPARE(Text(window, "lblWorstResistorWatts"), QStringLiteral("none: no resistor"));
    const auto *chart = Control<CurrentChartView>(window, "picCurrentChart");
    QVERIFY(chart->isVisible());
    QCOMPARE(QString::fromStdString(chart->Chart().bands.at(0).name), QStringLiteral("no resistor"));
    QVERIFY(Control(window, "pnlBatteryLife")->isVisible());
    QCOMPARE(Text(window, "lblBatteryResistorTitle"), QStringLiteral("With no resistor"));
    QVERIFY2(Text(window, "lblBatteryResistorEnd").contains(QStringLiteral("days")),
             qPrintable(Text(window, "lblBatteryResistorEnd")));
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    QVERIFY2(Text(window, "lblDriverResistorTitle")
                 .startsWith(QStringLiteral("Series resistor, none, the LED straight on the source")),
             qPrintable(Text(window, "lblDriverResistorTitle")));
}

// 20 typed for 20 mA: beside the verdict the page asks whether milliamperes
// were meant, as a note a screen reader reaches and reads, and in the copied
// section; a current an LED takes is no question.
void WorstCaseViewTest::aCurrentNoLedTakesAsksForMilliamperes()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2", "20"});
    ShowWorstCase(window);
    const std::string question = ledcalc::MilliampsQuestion(5, 2, 20);
    QVERIFY(Control(window, "lblWorstCurrentQuestion")->isVisible());
    QCOMPARE(Text(window, "lblWorstCurrentQuestion"), QString::fromStdString(question));
    QCOMPARE(ReaderName(Control(window, "lblWorstCurrentQuestion")),
             QString::fromStdString(ledcalc::SpokenText(question)));
    QAccessible::setActive(true);
    const QStringList chain = TabChain(window);
    QAccessible::setActive(false);
    QVERIFY2(chain.indexOf(QStringLiteral("lblWorstCurrentQuestion")) ==
                 chain.indexOf(QStringLiteral("lblVerdict")) + 1,
             qPrintable(chain.join(QLatin1Char(' '))));

    Control<QDoubleSpinBox>(window, "txtAmbient")->setValue(40);
    Control<QPushButton>(window, "cmdCopyResults")->click();
    QVERIFY2(QGuiApplication::clipboard()->text().contains(
                 QString::fromStdString("\nAmbient: 40 \u00B0C\nNote: " + question + "\n")),
             qPrintable(QGuiApplication::clipboard()->text()));

    Calculate(window, services, {"5", "2", "0.02"});
    QVERIFY(!Control(window, "lblWorstCurrentQuestion")->isVisible());
}

// A red LED typed at 2 V and 20 mA on 5 V through 150 ohms, driven by an
// ATmega328P-class pin: 0.5 V typical, 0.9 V at most.
void WorstCaseViewTest::aDrivingPartGivesItsDropAtEachCorner()
{
    WorstCaseView page;
    Circuit circuit;
    circuit.typed = Circuit::Typed{5, 2, 0.020};
    circuit.recommendedOhms = 150;
    page.ShowCircuit(circuit);
    auto *drivenBy = page.findChild<QComboBox *>(QStringLiteral("cboDrivenBy"));
    auto *drop = page.findChild<QDoubleSpinBox *>(QStringLiteral("txtOtherDrop"));
    const auto *line = page.findChild<QLabel *>(QStringLiteral("lblDrivingDrop"));
    QVERIFY(drivenBy != nullptr && drop != nullptr && line != nullptr);
    // Every part but a pin of the user's own, which is the typed drop.
    QCOMPARE(drivenBy->count(), static_cast<int>(ledcalc::kDriveParts.size()));
    QCOMPARE(drivenBy->itemText(0), QStringLiteral("Typed drop"));
    QVERIFY(!drop->isReadOnly());

    drivenBy->setCurrentIndex(1);
    QCOMPARE(drivenBy->currentText(), QStringLiteral("ATmega328P-class pin (5 V)"));
    QCOMPARE(drop->text(), QStringLiteral("0.5"));
    QVERIFY(drop->isReadOnly());
    QVERIFY2(line->text().startsWith(QStringLiteral(
                 "The driving part's drop: 0.5 V typical at 20 mA, up to 0.9 V (ATmega328P datasheet")),
             qPrintable(line->text()));
    QCOMPARE(page.findChild<QLabel *>(QStringLiteral("lblWorstCurrent"))->text(),
             QStringLiteral("12.0-20.0 mA"));
    Circuit added = circuit;
    page.AddTo(added);
    QCOMPARE(added.worst.spread.otherDropVolts, 0.5);
    QVERIFY(added.worst.spread.otherDropLowVolts.has_value());
    QCOMPARE(added.worst.spread.otherDropLowVolts.value_or(0), 0.9);
    const QString section = QString::fromStdString(page.SummarySection());
    QVERIFY2(section.contains(QStringLiteral(
                 "Other drop: 0.5 V, 0.9 V at the lowest corner (ATmega328P-class pin (5 V))\n")),
             qPrintable(section));

    // The drop follows the typed current.
    circuit.typed = Circuit::Typed{5, 2, 0.010};
    page.ShowCircuit(circuit);
    QCOMPARE(drop->text(), QStringLiteral("0.25"));

    page.StartNewCircuit();
    QCOMPARE(drivenBy->currentIndex(), 0);
    QCOMPARE(drop->text(), QStringLiteral("0"));
    QVERIFY(!drop->isReadOnly());
    QVERIFY(line->isHidden());
    page.AddTo(added);
    QVERIFY(!added.worst.spread.otherDropLowVolts.has_value());
}

QTEST_MAIN(WorstCaseViewTest)
#include "worst_case_view_test.moc"
