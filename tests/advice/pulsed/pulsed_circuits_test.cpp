// The Pulsed page's advice on circuits hobbyists build: a multiplexed
// 7-segment display, an LED on a 3.3 V pin at its default drive, an 8 x 8
// matrix on a shift register and a transistor array, PWM dimming and
// charlieplexing; each with the figures and the verdict's key words.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "advice/pulsed/pulsed_report.h"

namespace ledcalc {
namespace {

// A circuit on a supply within 5 %, with an LED of +-0.1 V on its typical
// curve through the typed point.
PulsedQuestion Circuit(double supply, double led, double amps)
{
    PulsedQuestion question;
    question.worst.typed = WorstCaseQuestion::Typed{supply, led, amps};
    question.worst.spread.supplyLowVolts = supply * 0.95;
    question.worst.spread.supplyHighVolts = supply * 1.05;
    question.worst.spread.ledLowVolts = led - 0.1;
    question.worst.spread.ledHighVolts = led + 0.1;
    question.worst.spread.led = TypicalCurve(led, amps);
    question.brightnessAmps = amps;
    return question;
}

struct BuiltCircuit {
    const char *name;
    PulsedQuestion question;
    double peakAmps;
    double averageAmps;
    std::vector<std::string> verdictWords;
};

std::vector<BuiltCircuit> Circuits()
{
    PulsedQuestion display = Circuit(5, 2, 0.005);
    display.mode = DriveMode::Multiplexed;
    PulsedQuestion pico = Circuit(3.3, 2, 0.010);
    pico.segmentPart = DrivePart::Rp2040Pin;
    PulsedQuestion matrix = Circuit(5, 2, 0.0025);
    matrix.mode = DriveMode::Multiplexed;
    matrix.digits = 8;
    matrix.segmentPart = DrivePart::ShiftRegister;
    matrix.commonPart = DrivePart::DarlingtonArray;
    PulsedQuestion dimmed = Circuit(5, 2, 0.020);
    dimmed.mode = DriveMode::Pwm;
    PulsedQuestion charlie = Circuit(5, 2, 0.002);
    charlie.mode = DriveMode::Charlieplexed;
    charlie.digitSeconds = 0.5e-3;
    return {
        {"4-digit display on a 5 V microcontroller",
         display,
         0.020,
         0.005,
         {"120 \u03A9 (E12) for each of the 8 segments", "2N2222A-class NPN for each digit's line",
          "160 mA, over the pin's 20 mA", "330 \u03A9 (E12) at its base",
          "spread the segment pins over 2 ports"}},
        {"3.3 V pin at its default drive",
         pico,
         0.010,
         0.010,
         {"Buy 150 \u03A9 (E12)", "NPN to switch it", "10 mA, over the pin's 4 mA"}},
        {"8 x 8 matrix on a 74HC595 and a ULN2003",
         matrix,
         0.020,
         0.0025,
         {"No part holds it", "supply pin", "74HC595", "over its 70 mA", "at most as bright as a steady"}},
        {"PWM at 25 %", dimmed, 0.020, 0.005, {"Buy 150 \u03A9 (E12)", "as bright as a steady 5 mA"}},
        {"charlieplexed on 4 pins", charlie, 0.024, 0.002, {"for each of the 4 pins", "24 mA peak"}},
    };
}

TEST(PulsedCircuits, GiveTheirFiguresAndVerdicts)
{
    for (const BuiltCircuit &circuit : Circuits()) {
        SCOPED_TRACE(circuit.name);
        const PulsedReport report = ReportPulsed(circuit.question);
        ASSERT_EQ(report.problem, "");
        EXPECT_NEAR(report.design.peakAmps, circuit.peakAmps, 1e-12);
        EXPECT_NEAR(report.design.averageAmps, circuit.averageAmps, 1e-12);
        for (const std::string &words : circuit.verdictWords) {
            EXPECT_NE(report.verdict.find(words), std::string::npos) << words << " in " << report.verdict;
        }
        // Every figure is a number: none reads nan or inf.
        const std::string summary = PulsedSummary(circuit.question, report);
        EXPECT_EQ(summary.find("nan"), std::string::npos) << summary;
        EXPECT_EQ(summary.find("inf"), std::string::npos) << summary;
    }
}

TEST(PulsedCircuits, MultiplexedDisplaySizesItsResistorAtThePeak)
{
    PulsedQuestion display = Circuit(5, 2, 0.005);
    display.mode = DriveMode::Multiplexed;
    const PulsedReport report = ReportPulsed(display);
    // The LED is higher at four times its typed current, and the pin and
    // the transistor drop their share.
    EXPECT_GT(report.design.ledPeakVolts, 2.1);
    EXPECT_NEAR(
        report.design.exactOhms,
        (5 - report.design.ledPeakVolts - report.design.segmentDropVolts - report.design.commonDropVolts) /
            0.020,
        1e-9);
    EXPECT_NE(report.line.find("160 mA in each digit's line"), std::string::npos) << report.line;
    EXPECT_NE(report.transistor.find("as a pin cannot carry it"), std::string::npos) << report.transistor;
    EXPECT_NE(report.limits.find("Each digit's line (ATmega328P-class pin (5 V)): up to"), std::string::npos);
    EXPECT_NE(report.refresh.find("the whole display 250 Hz"), std::string::npos) << report.refresh;
}

TEST(PulsedCircuits, PinOverItsDefaultDriveIsSaidToBeOverItsLimit)
{
    PulsedQuestion pico = Circuit(3.3, 2, 0.010);
    pico.segmentPart = DrivePart::Rp2040Pin;
    const PulsedReport report = ReportPulsed(pico);
    EXPECT_NE(report.limits.find("The pin (RP2040 pin, 4 mA drive (default)): up to"), std::string::npos);
    EXPECT_NE(report.limits.find("over its 4 mA limit"), std::string::npos) << report.limits;
}

TEST(PulsedCircuits, CharlieplexingCountsItsLedsAndFlickersWhenSlow)
{
    PulsedQuestion charlie = Circuit(5, 2, 0.002);
    charlie.mode = DriveMode::Charlieplexed;
    const PulsedReport report = ReportPulsed(charlie);
    EXPECT_NE(report.circuit.find("4 \u00D7 3 = 12 LEDs"), std::string::npos) << report.circuit;
    EXPECT_NE(report.resistor.find("in the two pins"), std::string::npos) << report.resistor;
    // 12 LEDs of 1 ms each repeat at 83 Hz.
    EXPECT_NE(report.verdict.find("it flickers"), std::string::npos) << report.verdict;
}

} // namespace
} // namespace ledcalc
