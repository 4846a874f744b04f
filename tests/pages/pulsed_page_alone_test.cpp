// The Pulsed page on its own, without the main window: handed a circuit as
// the worst-case page leaves it, it shows only the inputs of the way the
// LED is driven, the verdict the pulsed report writes for what its inputs
// ask, starts afresh with a new circuit, and adds its section to the copied
// results once it has been seen.
#include <algorithm>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

#include "advice/led_model.h"
#include "advice/spoken_text.h"
#include "pages/pulsed_view.h"

using ledcalc::DriveMode;

namespace {

// Typed 5 V, a red LED's 2 V and 5 mA, checked over a USB port's 4.75-5.25 V
// and a red LED's 1.8-2.2 V, with the given LED limit.
Circuit FiveVoltRed(double amps = 0.005, double limitAmps = 0)
{
    Circuit circuit;
    circuit.typed = Circuit::Typed{5, 2, amps};
    circuit.worst.spread.supplyLowVolts = 4.75;
    circuit.worst.spread.supplyHighVolts = 5.25;
    circuit.worst.spread.ledLowVolts = 1.8;
    circuit.worst.spread.ledHighVolts = 2.2;
    circuit.worst.spread.led = ledcalc::TypicalCurve(2, amps);
    circuit.worst.limitAmps = limitAmps;
    circuit.worst.typed = ledcalc::WorstCaseQuestion::Typed{5, 2, amps};
    return circuit;
}

// What the page asks of that circuit with its inputs as they start.
ledcalc::PulsedQuestion StartQuestion(const Circuit &circuit, DriveMode mode)
{
    ledcalc::PulsedQuestion question;
    question.worst = circuit.worst;
    question.series = circuit.series;
    question.mode = mode;
    question.brightnessAmps = circuit.typed.value_or(Circuit::Typed{}).currentAmps;
    return question;
}

template <typename Widget> Widget *Find(const PulsedView &page, const char *name)
{
    auto *widget = page.findChild<Widget *>(QString::fromLatin1(name));
    if (widget == nullptr) {
        qFatal("no control %s", name);
    }
    return widget;
}

// The inputs that come and go with the way the LED is driven.
const QStringList kModeInputs{"txtPulsedDuty",     "txtPulsedFrequency", "txtPulsedDigits",
                              "txtPulsedSegments", "txtPulsedPins",      "txtPulsedDigitTime",
                              "cboCommonPart",     "txtOwnPinLimit",     "txtOwnPinDrop"};

// Those of them standing, each with its caption.
QStringList Standing(const PulsedView &page)
{
    QStringList standing;
    for (const QString &name : kModeInputs) {
        auto *input = Find<QWidget>(page, qPrintable(name));
        const auto captions = page.findChildren<QLabel *>();
        const bool captioned = std::any_of(captions.begin(), captions.end(), [&](const QLabel *caption) {
            return caption->buddy() == input && caption->isVisibleTo(&page);
        });
        if (input->isVisibleTo(&page) != captioned) {
            qFatal("%s stands without its caption, or the caption without it", qPrintable(name));
        }
        if (captioned) {
            standing << name;
        }
    }
    return standing;
}

} // namespace

Q_DECLARE_METATYPE(DriveMode)

class PulsedPageAloneTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheInputsOfTheWayItIsDriven_data();
    void showsTheInputsOfTheWayItIsDriven();
    void showsTheReportsVerdict_data();
    void showsTheReportsVerdict();
    void aNewCircuitStartsTheInputsAfresh();
    void addsItsSectionOnceSeen();
};

void PulsedPageAloneTest::showsTheInputsOfTheWayItIsDriven_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ownPin");
    QTest::addColumn<QStringList>("standing");
    QTest::newRow("steady") << 0 << false << QStringList{};
    QTest::newRow("PWM") << 1 << false << QStringList{"txtPulsedDuty", "txtPulsedFrequency"};
    QTest::newRow("multiplexed") << 2 << false
                                 << QStringList{"txtPulsedDigits", "txtPulsedSegments", "txtPulsedDigitTime",
                                                "cboCommonPart"};
    QTest::newRow("charlieplexed") << 3 << false << QStringList{"txtPulsedPins", "txtPulsedDigitTime"};
    QTest::newRow("steady from a pin of the user's own")
        << 0 << true << QStringList{"txtOwnPinLimit", "txtOwnPinDrop"};
}

void PulsedPageAloneTest::showsTheInputsOfTheWayItIsDriven()
{
    QFETCH(int, mode);
    QFETCH(bool, ownPin);
    QFETCH(QStringList, standing);
    PulsedView page;
    page.ShowCircuit(FiveVoltRed());
    // Through each way in turn, so that what one showed is hidden again.
    for (int other = 3; other >= 0; --other) {
        Find<QComboBox>(page, "cboPulsedMode")->setCurrentIndex(other);
    }
    Find<QComboBox>(page, "cboPulsedMode")->setCurrentIndex(mode);
    auto *part = Find<QComboBox>(page, "cboSegmentPart");
    part->setCurrentIndex(ownPin ? part->count() - 1 : 0);
    QCOMPARE(Standing(page), standing);
}

void PulsedPageAloneTest::showsTheReportsVerdict_data()
{
    QTest::addColumn<DriveMode>("mode");
    QTest::newRow("steady") << DriveMode::Steady;
    QTest::newRow("PWM") << DriveMode::Pwm;
    QTest::newRow("multiplexed") << DriveMode::Multiplexed;
    QTest::newRow("charlieplexed") << DriveMode::Charlieplexed;
}

// The verdict is the report's for the circuit and the inputs as they start,
// and the first input carries it for a screen reader.
void PulsedPageAloneTest::showsTheReportsVerdict()
{
    QFETCH(DriveMode, mode);
    PulsedView page;
    const Circuit circuit = FiveVoltRed();
    page.ShowCircuit(circuit);
    auto *modes = Find<QComboBox>(page, "cboPulsedMode");
    modes->setCurrentIndex(static_cast<int>(mode));
    QCOMPARE(modes->currentText(), QString::fromLatin1(ledcalc::DriveModeName(mode)));

    const ledcalc::PulsedReport report = ledcalc::ReportPulsed(StartQuestion(circuit, mode));
    QVERIFY(!report.verdict.empty());
    QCOMPARE(Find<QLabel>(page, "lblPulsedVerdict")->text(), QString::fromStdString(report.verdict));
    QVERIFY(Find<QLabel>(page, "lblPulsedVerdict")->isVisibleTo(&page));
    QVERIFY(modes->accessibleDescription().startsWith(
        QString::fromStdString(ledcalc::SpokenText(report.verdict))));
    QCOMPARE(Find<QLabel>(page, "lblPulsedCircuit")->text(), QString::fromStdString(report.circuit));
}

void PulsedPageAloneTest::aNewCircuitStartsTheInputsAfresh()
{
    PulsedView page;
    page.ShowCircuit(FiveVoltRed(0.005, 0.020));
    auto *brightness = Find<QDoubleSpinBox>(page, "txtPulsedBrightness");
    auto *steady = Find<QDoubleSpinBox>(page, "txtPulseSteady");
    // Taken from the circuit: the typed current and the LED's limit.
    QCOMPARE(brightness->text(), QStringLiteral("5"));
    QCOMPARE(steady->text(), QStringLiteral("20"));

    Find<QComboBox>(page, "cboPulsedMode")->setCurrentIndex(2);
    Find<QDoubleSpinBox>(page, "txtPulsedDigits")->setValue(6);
    Find<QComboBox>(page, "cboCommonPart")->setCurrentIndex(7);
    brightness->setValue(12);
    // Typed by the user, the brightness stays as the circuit's current changes.
    page.ShowCircuit(FiveVoltRed(0.010, 0.020));
    QCOMPARE(brightness->text(), QStringLiteral("12"));

    page.StartNewCircuit();
    QCOMPARE(Find<QComboBox>(page, "cboPulsedMode")->currentIndex(), 0);
    QCOMPARE(Find<QDoubleSpinBox>(page, "txtPulsedDigits")->text(), QStringLiteral("4"));
    QCOMPARE(Find<QComboBox>(page, "cboCommonPart")->currentIndex(), 0);
    QCOMPARE(Standing(page), QStringList{});
    page.ShowCircuit(FiveVoltRed(0.020, 0));
    QCOMPARE(brightness->text(), QStringLiteral("20"));
    QCOMPARE(steady->text(), QStringLiteral("30")); // no limit typed: a 5 mm LED's
    QCOMPARE(Find<QLabel>(page, "lblPulsedVerdict")->text(),
             QString::fromStdString(
                 ledcalc::ReportPulsed(StartQuestion(FiveVoltRed(0.020, 0), DriveMode::Steady)).verdict));
}

void PulsedPageAloneTest::addsItsSectionOnceSeen()
{
    PulsedView page;
    const Circuit circuit = FiveVoltRed();
    page.ShowCircuit(circuit);
    QCOMPARE(page.SummarySection(), std::string());
    page.show();
    const ledcalc::PulsedQuestion question = StartQuestion(circuit, DriveMode::Steady);
    QCOMPARE(page.SummarySection(), ledcalc::PulsedSummary(question, ledcalc::ReportPulsed(question)));
    QVERIFY(!page.SummarySection().empty());
}

QTEST_MAIN(PulsedPageAloneTest)
#include "pulsed_page_alone_test.moc"
