// A new calculation as a new circuit: once its results are in, what the
// pages held for the last circuit starts afresh, while the supply and the
// ambient temperature stay and the worst case says so; a new calculation
// that ends at a correction, or another current for the same LEDs, changes
// nothing on the pages.
#include <vector>

#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "window_test_support.h"
#include "windows/frm_ohmette.h"

using ledcalc::IDNO;
using ledcalc::IDYES;

namespace {

// One input of a page, as it stands for the last circuit and as a new
// circuit finds it.
struct PageInput {
    const char *name;
    const char *lastCircuit;
    const char *newCircuit;
};

// The last circuit is three red LEDs in series on a car's 12 V, 15 mA
// each; the new one a single string of 9.3 V at 20 mA on the same car.
const std::vector<PageInput> kInputs{
    {"cboSupply", "12 V car (11-14.4 V)", "12 V car (11-14.4 V)"},
    {"cboLed", "Red (1.8-2.2 V)", "Typical spread (9.1-9.5 V)"},
    {"txtOtherDrop", "0.2", "0"},
    {"txtCurrentLimit", "20", "none"},
    {"txtAmbient", "40", "40"},
    {"txtLedCount", "11", "10"},
    {"txtLowestShare", "60", "50"},
    {"txtSeriesLeds", "3", "1"},
    {"cboOwnKind", "40 V linear driver", "Two-terminal regulator"},
    {"txtOwnHeadroom", "0.7", "1.8"},
    {"cboPulsedMode", "Multiplexed", "Steady"},
    {"txtPulsedBrightness", "12", "20"},
    {"txtPulsedDigits", "6", "4"},
    {"txtPulseSteady", "20", "30"},
};

// What an input shows: a list its choice, a box its text.
QString Shown(const QWidget &window, const char *name)
{
    if (auto *list = window.findChild<QComboBox *>(QString::fromLatin1(name))) {
        return list->currentText();
    }
    return Control<QDoubleSpinBox>(window, name)->text();
}

// Each input as it stands, by name: a failure names the input.
QStringList AllShown(const QWidget &window)
{
    QStringList shown;
    for (const PageInput &input : kInputs) {
        shown << QStringLiteral("%1: %2").arg(QLatin1String(input.name), Shown(window, input.name));
    }
    return shown;
}

QStringList AllAs(bool lastCircuit)
{
    QStringList shown;
    for (const PageInput &input : kInputs) {
        shown << QStringLiteral("%1: %2").arg(
            QLatin1String(input.name), QLatin1String(lastCircuit ? input.lastCircuit : input.newCircuit));
    }
    return shown;
}

// The last circuit calculated and described on every page, each page seen;
// Standard Parts is shown again at the end.
void DescribeLastCircuit(const QWidget &window, ScriptedQtServices &services)
{
    Calculate(window, services, {"12", "2", "0.015"});
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    pages->setCurrentIndex(1);
    ChooseSupply(window, QStringLiteral("12 V car"));
    Control<QComboBox>(window, "cboLed")->setCurrentIndex(3); // red
    TypeInto(Control<QDoubleSpinBox>(window, "txtOtherDrop"), QStringLiteral("0.2"));
    TypeInto(Control<QDoubleSpinBox>(window, "txtCurrentLimit"), QStringLiteral("20"));
    TypeInto(Control<QDoubleSpinBox>(window, "txtAmbient"), QStringLiteral("40"));
    pages->setCurrentIndex(2);
    TypeInto(Control<QDoubleSpinBox>(window, "txtLedCount"), QStringLiteral("11"));
    TypeInto(Control<QDoubleSpinBox>(window, "txtLowestShare"), QStringLiteral("60"));
    pages->setCurrentIndex(3);
    TypeInto(Control<QDoubleSpinBox>(window, "txtSeriesLeds"), QStringLiteral("3"));
    Control<QComboBox>(window, "cboOwnKind")->setCurrentIndex(2);
    TypeInto(Control<QDoubleSpinBox>(window, "txtOwnHeadroom"), QStringLiteral("0.7"));
    pages->setCurrentIndex(4);
    Control<QComboBox>(window, "cboPulsedMode")->setCurrentIndex(2);
    TypeInto(Control<QDoubleSpinBox>(window, "txtPulsedBrightness"), QStringLiteral("12"));
    TypeInto(Control<QDoubleSpinBox>(window, "txtPulsedDigits"), QStringLiteral("6"));
    pages->setCurrentIndex(0);
}

QString Text(const QWidget &window, const char *name)
{
    return Control<QLabel>(window, name)->text();
}

} // namespace

class NewCalculationTest : public QObject {
    Q_OBJECT

private slots:
    void startsANewCircuitOnceItsResultsAreIn_data();
    void startsANewCircuitOnceItsResultsAreIn();
    void keptSupplyLineGoesWhenTheSupplyChanges();
    void lastCircuitStays_data();
    void lastCircuitStays();
};

void NewCalculationTest::startsANewCircuitOnceItsResultsAreIn_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("correctedOnce");
    QTest::newRow("New calculation button") << "cmdNewCalculation" << false;
    QTest::newRow("click on the source voltage") << "txtSourceVoltage" << false;
    QTest::newRow("LED voltage cancelled, then corrected") << "cmdNewCalculation" << true;
}

void NewCalculationTest::startsANewCircuitOnceItsResultsAreIn()
{
    QFETCH(QString, start);
    QFETCH(bool, correctedOnce);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DescribeLastCircuit(window, services);
    QCOMPARE(AllShown(window), AllAs(true));

    services.script.Type("12");
    if (correctedOnce) {
        services.script.Type("").Press(IDYES); // Cancel gives no value; Yes asks again
    }
    services.script.TypeAll({"9.3", "0.02"});
    ClickOn(Control(window, start.toLatin1().constData()));
    QVERIFY(services.script.Finished());

    QCOMPARE(AllShown(window), AllAs(false));
    // The typed 9.3 V is the whole string's: its spread is taken once, not
    // for each of the last circuit's three LEDs.
    QVERIFY2(Text(window, "lblDriverCircuit").contains(QStringLiteral("1 LED of 9.1-9.5 V")),
             qPrintable(Text(window, "lblDriverCircuit")));
    const QString kept = QStringLiteral(
        "Kept from the last calculation: the supply, 12 V car (11-14.4 V), and the ambient temperature, "
        "40 \u00B0C. The LED range, other drop and current limit start afresh.");
    QCOMPARE(Text(window, "lblKeptFromLast"), kept);
    // The reader hears it with the supply list, where turning to the page
    // puts the focus.
    QVERIFY2(Control(window, "cboSupply")->accessibleDescription().contains(QStringLiteral("12 volts car")),
             qPrintable(Control(window, "cboSupply")->accessibleDescription()));
    // The strings, the driver and the pulses join the copied results again
    // once they are turned to for this circuit.
    Control<QPushButton>(window, "cmdCopyResults")->click();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.contains(QStringLiteral("\nWorst case\nSupply: 11-14.4 V\n")) &&
                 !copied.contains(QStringLiteral("\nDriver\n")) &&
                 !copied.contains(QStringLiteral("\nPulsed\n")) &&
                 !copied.contains(QStringLiteral("\nLED strings\n")),
             qPrintable(copied));
}

void NewCalculationTest::keptSupplyLineGoesWhenTheSupplyChanges()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DescribeLastCircuit(window, services);
    Calculate(window, services, {"12", "2", "0.015"});
    Control<QTabWidget>(window, "tabAdvice")->setCurrentIndex(1);
    QVERIFY(Control(window, "lblKeptFromLast")->isVisible());

    ChooseSupply(window, QStringLiteral("USB port"));
    QVERIFY(!Control(window, "lblKeptFromLast")->isVisible());
    QCOMPARE(Control(window, "cboSupply")->accessibleDescription(), QString());
}

void NewCalculationTest::lastCircuitStays_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("ends");
    QTest::newRow("new calculation cancelled, then not corrected")
        << "cmdNewCalculation" << QStringList{"12", ""} << true;
    QTest::newRow("another current for the same LEDs") << "txtCurrent" << QStringList{"0.01"} << false;
}

void NewCalculationTest::lastCircuitStays()
{
    QFETCH(QString, start);
    QFETCH(QStringList, typed);
    QFETCH(bool, ends);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    DescribeLastCircuit(window, services);

    for (const QString &text : typed) {
        services.script.Type(text.toStdString());
    }
    QWidget *clicked = Control(window, start.toLatin1().constData());
    if (ends) {
        services.script.Press(IDNO);
        ExpectProgramEnd([clicked] { ClickOn(clicked); });
    } else {
        ClickOn(clicked);
    }
    QVERIFY(services.script.Finished());

    QCOMPARE(AllShown(window), AllAs(true));
    QVERIFY(Control(window, "lblKeptFromLast")->isHidden());
    // A later calculation of the same circuit keeps it too.
    services.script.Type("0.015");
    ClickOn(Control(window, "txtCurrent"));
    QCOMPARE(AllShown(window), AllAs(true));
}

QTEST_MAIN(NewCalculationTest)
#include "new_calculation_test.moc"
