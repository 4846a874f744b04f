// The Driver page of the main window: reached by its access key with its
// verdict on the first box, following the worst-case page, telling a
// Li-ion cell with a white LED to use no resistor and a car's red LED to
// use one, and a string of four a regulator, taking the user's own figures for the
// kind picked, naming its inputs and figures for a screen reader, naming a
// typed value outside its range, and adding its section to the copied
// results once it has been seen.
#include <algorithm>

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "advice/worst_case_text.h"
#include "pages/current_chart_view.h"
#include "window_test_support.h"
#include "windows/frm_ohmette.h"

class DriverViewTest : public QObject {
    Q_OBJECT

    static QString Text(const frmOhmette &window, const char *name)
    {
        return Control<QLabel>(window, name)->text();
    }

    // Typed 3.7 V, 3.2 V and 20 mA, then on the worst-case page one Li-ion
    // cell and a white LED.
    static void CalculateLiIonWhite(frmOhmette &window, ScriptedQtServices &services)
    {
        Calculate(window, services, {"3.7", "3.2", "0.02"});
        Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
        ChooseSupply(window, QStringLiteral("One Li-ion cell"));
        Control<QComboBox>(window, "cboLed")->setCurrentIndex(9); // white
    }

    static void ShowDriver(frmOhmette &window)
    {
        Control<QTabWidget>(window, "tabAdvice")->setCurrentWidget(Control(window, "pgDriver"));
    }

private slots:
    void reachedByItsAccessKeyWithItsVerdict();
    void aLiIonCellWithAWhiteLedIsNotToldToUseAResistor();
    void aCarsRedLedsTakeAResistorAndALongerStringARegulator();
    void theUsersOwnFiguresFollowTheKindPicked();
    void inputsAndFiguresAreNamedForAScreenReader();
    void aTypedValueOutsideItsRangeIsNamedNotMixed();
    void copyAddsTheSectionOnceThePageWasSeen();
};

void DriverViewTest::reachedByItsAccessKeyWithItsVerdict()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    CalculateLiIonWhite(window, services);
    QTest::keyClick(&window, Qt::Key_V, Qt::AltModifier);
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    QCOMPARE(pages->currentWidget(), Control(window, "pgDriver"));
    // The other pages name it as its tab does: "Driver (Alt+V)".
    QCOMPARE(QString(pages->tabText(pages->currentIndex())).remove(QLatin1Char('&')) +
                 QStringLiteral(" (Alt+V)"),
             QString::fromLatin1(ledcalc::kDriverPageName));
    // The focus lands on the first box, which carries the verdict.
    QCOMPARE(QApplication::focusWidget(), Control(window, "txtSeriesLeds"));
    QVERIFY(Control(window, "txtSeriesLeds")
                ->accessibleDescription()
                .startsWith(QStringLiteral("On one Li-ion cell, weighed by the hours")));
    // Tab walks the inputs in order.
    QStringList walked;
    for (int step = 0; step < 4; ++step) {
        QWidget *focus = QApplication::focusWidget();
        walked << (qobject_cast<QDoubleSpinBox *>(focus->parentWidget()) != nullptr
                       ? focus->parentWidget()->objectName()
                       : focus->objectName());
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    QCOMPARE(walked, QStringList({"txtSeriesLeds", "cboOwnKind", "txtOwnHeadroom", "txtOwnAccuracy"}));
}

void DriverViewTest::aLiIonCellWithAWhiteLedIsNotToldToUseAResistor()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateLiIonWhite(window, services);
    QVERIFY(Text(window, "lblVerdict").endsWith(QStringLiteral("see Driver (Alt+V)")));
    ShowDriver(window);
    // On a cell the hours decide: the low-voltage sink is bright as long as
    // the switching driver, which alone holds the spent corner.
    QCOMPARE(Text(window, "lblDriverVerdict"),
             QStringLiteral(
                 "On one Li-ion cell, weighed by the hours: a low-voltage LED current sink, set to 20 mA, "
                 "keeps the LED bright 122 h (5.08 days) on typical cells, the longest of the kinds. At "
                 "the worst corner it gives 0.8-21.0 mA over 3-4.2 V: dim at 3 V, the spent end. A "
                 "step-up-down switching driver (or a charge pump), set to 20 mA, holds every corner, "
                 "but keeps the LED bright 119 h (4.95 days)."));
    QCOMPARE(Text(window, "lblDriverLowVoltageSinkBright"),
             QStringLiteral("122 h (5.08 days) bright on typical cells"));
    QVERIFY(Text(window, "lblDriverTransistorsBright")
                .contains(QStringLiteral("not weighed: short of its headroom")));
    QCOMPARE(Text(window, "lblDriverResistorTitle"), QStringLiteral("Series resistor, 27 \u03A9 (E12)"));
    QCOMPARE(Text(window, "lblDriverResistorCurrent"), QStringLiteral("0.8-48.1 mA"));
    QVERIFY(Text(window, "lblDriverResistorVerdict")
                .startsWith(QStringLiteral("dim at the lowest supply (3 V): 764 \u00B5A")));
    QCOMPARE(Text(window, "lblDriverSwitchingVerdict"), QStringLiteral("holds"));
    // The chart draws the resistor and the best three others.
    const auto *chart = Control<CurrentChartView>(window, "picDriverChart");
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->Chart().bands.size(), std::size_t{4});
    QCOMPARE(QString::fromStdString(chart->Chart().bands.at(1).name), QStringLiteral("Low-voltage sink"));
}

void DriverViewTest::aCarsRedLedsTakeAResistorAndALongerStringARegulator()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"12", "2", "0.02"});
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
    ChooseSupply(window, QStringLiteral("12 V car"));
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(3); // red
    ShowDriver(window);
    QCOMPARE(
        Text(window, "lblDriverVerdict"),
        QStringLiteral("A resistor holds it: 560 \u03A9 (E12) keeps 14.4-24.9 mA over 11-14.4 V, as a 1 W "
                       "part."));
    // Three in a string, sized from the typed 2 V each.
    TypeInto(Control<QDoubleSpinBox>(window, "txtSeriesLeds"), QStringLiteral("3"));
    QVERIFY2(Text(window, "lblDriverCircuit")
                 .contains(QStringLiteral("3 LEDs of 1.8-2.2 V in series (5.4-6.6 V)")),
             qPrintable(Text(window, "lblDriverCircuit")));
    // 300 ohms asked, 330 in E12: the LEDs' voltage rising with the current
    // keeps it under half again the wanted current at 14.4 V.
    QCOMPARE(Text(window, "lblDriverResistorTitle"), QStringLiteral("Series resistor, 330 \u03A9 (E12)"));
    QVERIFY2(Text(window, "lblDriverVerdict")
                 .startsWith(QStringLiteral("A resistor holds it: 330 \u03A9 (E12) keeps 12.")),
             qPrintable(Text(window, "lblDriverVerdict")));
    // Four in a string leave too little at 11 V for any resistor that keeps
    // the current at 14.4 V; a regulator holds it.
    TypeInto(Control<QDoubleSpinBox>(window, "txtSeriesLeds"), QStringLiteral("4"));
    QVERIFY2(Text(window, "lblDriverVerdict")
                 .startsWith(QStringLiteral("No resistor holds it (71 % over the wanted 20 mA at 14.4 V); a "
                                            "two-terminal current regulator, 20 mA, does")),
             qPrintable(Text(window, "lblDriverVerdict")));
}

void DriverViewTest::theUsersOwnFiguresFollowTheKindPicked()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateLiIonWhite(window, services);
    ShowDriver(window);
    auto *kind = Control<QComboBox>(window, "cboOwnKind");
    auto *headroom = Control<QDoubleSpinBox>(window, "txtOwnHeadroom");
    auto *accuracy = Control<QDoubleSpinBox>(window, "txtOwnAccuracy");
    QCOMPARE(headroom->text(), QStringLiteral("1.8"));
    QCOMPARE(accuracy->text(), QStringLiteral("10"));
    kind->setCurrentIndex(3); // the low-voltage sink: its typical figures
    QCOMPARE(headroom->text(), QStringLiteral("0.3"));
    QCOMPARE(accuracy->text(), QStringLiteral("5"));
    QVERIFY(Text(window, "lblDriverLowVoltageSinkAssumes").startsWith(QStringLiteral("Typical: ")));
    // Its own part needs only 0.1 V and is +-2 %: still dark at 3 V under a
    // 3.4 V LED, but now the user's figures.
    TypeInto(headroom, QStringLiteral("0.1"));
    TypeInto(accuracy, QStringLiteral("2"));
    QVERIFY2(Text(window, "lblDriverLowVoltageSinkAssumes")
                 .startsWith(QStringLiteral("Yours: \u00B12 %, about 0.1 V across it")),
             qPrintable(Text(window, "lblDriverLowVoltageSinkAssumes")));
    QVERIFY(Text(window, "lblDriverLowVoltageSinkRegulates").startsWith(QStringLiteral("from 3.5 V")));
    QVERIFY(Text(window, "lblDriverTwoTerminalAssumes").startsWith(QStringLiteral("Typical: ")));
    // Another kind: the boxes show its typical figures, and the first kind's
    // are typical again.
    kind->setCurrentIndex(0);
    QCOMPARE(headroom->text(), QStringLiteral("1.8"));
    QVERIFY(Text(window, "lblDriverLowVoltageSinkAssumes").startsWith(QStringLiteral("Typical: ")));
}

void DriverViewTest::inputsAndFiguresAreNamedForAScreenReader()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateLiIonWhite(window, services);
    ShowDriver(window);
    const std::pair<const char *, const char *> inputs[] = {
        {"txtSeriesLeds", "LEDs in series"},
        {"cboOwnKind", "Your part"},
        {"txtOwnHeadroom", "Headroom (V)"},
        {"txtOwnAccuracy", "Accuracy (\u00B1 %)"},
    };
    for (const auto &[name, label] : inputs) {
        QCOMPARE(ReaderName(Control(window, name)), QString::fromUtf8(label));
    }
    // A figure is read with its units as words, and labelled by its caption.
    QCOMPARE(ReaderName(Control(window, "lblDriverResistorCurrent")),
             QStringLiteral("0.8 to 48.1 milliamperes"));
    const QList<QLabel *> captions = Control(window, "grpDriver")->findChildren<QLabel *>();
    const bool labelled = std::any_of(captions.begin(), captions.end(), [&](QLabel *caption) {
        return caption->buddy() == Control(window, "lblDriverTwoTerminalRegulates") &&
               caption->text() == QStringLiteral("Regulates:");
    });
    QVERIFY(labelled);
    // The chart carries its facts in words.
    QVERIFY(Control(window, "picDriverChart")
                ->accessibleDescription()
                .contains(QStringLiteral("Step-up-down driver: from 19.0 milliamperes at 3 volts")));
}

void DriverViewTest::aTypedValueOutsideItsRangeIsNamedNotMixed()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
    ChooseSupply(window, QStringLiteral("12 V car"));
    ShowDriver(window);
    QVERIFY(Control(window, "lblDriverMismatch")->isVisible());
    QVERIFY(Text(window, "lblDriverMismatch").startsWith(QStringLiteral("The typed source voltage, 5 V")));
    for (const char *figure : {"lblDriverVerdict", "picDriverChart", "lblDriverResistorCurrent"}) {
        QVERIFY2(!Control(window, figure)->isVisible(), figure);
    }
}

void DriverViewTest::copyAddsTheSectionOnceThePageWasSeen()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    CalculateLiIonWhite(window, services);
    auto *copy = Control<QPushButton>(window, "cmdCopyResults");
    copy->click();
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1String("\nDriver\n")));
    ShowDriver(window);
    copy->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(
        copied.contains(QLatin1String("\n\nDriver\nLEDs in series: 1\nOver 3-4.2 V: 1 LED of 2.8-3.4 V;")),
        qPrintable(copied));
    QVERIFY(copied.contains(QLatin1String("Verdict: On one Li-ion cell, weighed by the hours")));
    QVERIFY(copied.contains(QLatin1String("; on cells 122 h (5.08 days) bright on typical cells")));
    QVERIFY(copied.contains(QStringLiteral("Series resistor, 27 \u03A9 (E12): dim at the lowest supply")));
}

QTEST_MAIN(DriverViewTest)
#include "driver_view_test.moc"
