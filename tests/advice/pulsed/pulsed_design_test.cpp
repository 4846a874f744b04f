// The pulsed model's rules beyond the built circuits: what it refuses, the
// transistors' gates and high sides, the LED's pulse rating and the
// standard value that keeps the bounds.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "advice/pulsed/pulsed_report.h"
#include "advice/pulsed/pulsed_switch.h"
#include "advice/question_check.h"

namespace ledcalc {
namespace {

PulsedQuestion Circuit(double supply, double led, double amps)
{
    PulsedQuestion question;
    question.worst.typed = WorstCaseQuestion::Typed{supply, led, amps};
    question.worst.spread = {supply, supply, led, led, 0, TypicalCurve(led, amps)};
    question.brightnessAmps = amps;
    return question;
}

TEST(PulsedDesign, RefusesQuestionsItCannotAnswer)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PulsedQuestion none;
    PulsedQuestion notANumber = Circuit(5, 2, 0.005);
    notANumber.pwmHertz = nan;
    PulsedQuestion dark = Circuit(5, 2, 0.005);
    dark.brightnessAmps = 0;
    PulsedQuestion bothSink = Circuit(5, 2, 0.005);
    bothSink.mode = DriveMode::Multiplexed;
    bothSink.segmentPart = DrivePart::DarlingtonArray;
    bothSink.commonPart = DrivePart::SmallNpn;
    PulsedQuestion beyondDoubles = Circuit(5, 2, 0.005);
    beyondDoubles.mode = DriveMode::Multiplexed;
    beyondDoubles.brightnessAmps = 1e308;
    PulsedQuestion carDisplay = Circuit(12, 2, 0.005);
    carDisplay.mode = DriveMode::Multiplexed;
    PulsedQuestion charlieOnTransistors = Circuit(5, 2, 0.005);
    charlieOnTransistors.mode = DriveMode::Charlieplexed;
    charlieOnTransistors.segmentPart = DrivePart::SmallNpn;
    const struct {
        PulsedQuestion question;
        std::string starts;
    } cases[] = {
        {none, kNoCalculationText},
        {notANumber, kNotANumberText},
        {dark, "The brightness must be"},
        {bothSink, "Both parts only sink"},
        {carDisplay, "The pins drive the LEDs from their chip's own 5 V: a supply up to 12 V"},
        {beyondDoubles, "The brightness asks for a peak beyond any current"},
        {charlieOnTransistors, "Charlieplexing needs logic pins"},
    };
    for (const auto &[question, starts] : cases) {
        const PulsedReport report = ReportPulsed(question);
        EXPECT_EQ(report.problem.rfind(starts, 0), 0U) << report.problem;
        EXPECT_TRUE(report.verdict.empty());
    }
}

TEST(PulsedDesign, NoResistorWhereTheLedAndPartsTakeTheSupply)
{
    PulsedQuestion question = Circuit(3.3, 3.2, 0.005);
    question.mode = DriveMode::Multiplexed;
    const PulsedReport report = ReportPulsed(question);
    EXPECT_FALSE(report.design.standardOhms);
    EXPECT_EQ(report.verdict.rfind("No resistor holds it", 0), 0U) << report.verdict;
}

TEST(PulsedDesign, SwitchesAreDrivenAsTheirPinAllows)
{
    const DrivePartFigures &pin3v3 = FiguresOf(DrivePart::Stm32Pin);
    const DrivePartFigures &pin5v = FiguresOf(DrivePart::AtmegaPin);
    // A 2N7000's on-resistance is given at 4.5 V: fully on from 5 V only.
    EXPECT_TRUE(AdviseSwitch(DrivePart::SmallNmos, 0.05, pin5v, 5, 5).gateFullyOn);
    EXPECT_FALSE(AdviseSwitch(DrivePart::SmallNmos, 0.05, pin3v3, 3.3, 3.3).gateFullyOn);
    EXPECT_TRUE(AdviseSwitch(DrivePart::LogicNmos, 0.05, pin3v3, 3.3, 3.3).gateFullyOn);
    // A high-side PNP on 12 V stays on when a 5 V pin goes high.
    EXPECT_TRUE(AdviseSwitch(DrivePart::SmallPnp, 0.1, pin5v, 12, 12).cannotTurnOff);
    EXPECT_FALSE(AdviseSwitch(DrivePart::SmallPnp, 0.1, pin5v, 5, 5).cannotTurnOff);
    // The base resistor gives a forced gain from 10 to 20.
    const SwitchAdvice npn = AdviseSwitch(DrivePart::SmallNpn, 0.16, pin5v, 5, 5);
    ASSERT_TRUE(npn.baseOhms);
    EXPECT_GE(npn.amps / npn.baseAmps, 10);
    EXPECT_LE(npn.amps / npn.baseAmps, 20);
    // Too much base current for a 4 mA pin: a MOSFET instead.
    EXPECT_EQ(ProposedSwitch(PartSide::Sinks, 0.16, FiguresOf(DrivePart::Rp2040Pin)), DrivePart::LogicNmos);
    EXPECT_EQ(ProposedSwitch(PartSide::Sources, 0.16, pin5v), DrivePart::SmallPnp);
}

TEST(PulsedDesign, APinOnAHigherSupplySwitchesItsLedThroughATransistor)
{
    // A 5 V pin on a car's 14.4 V would stand far above its own supply.
    PulsedQuestion question = Circuit(12, 3.1, 0.020);
    question.worst.spread.supplyLowVolts = 11;
    question.worst.spread.supplyHighVolts = 14.4;
    const PulsedReport report = ReportPulsed(question);
    ASSERT_TRUE(report.design.segmentSwitch);
    EXPECT_TRUE(report.design.segmentSwitch->forSupply);
    EXPECT_NE(report.verdict.find("NPN to switch it (the supply, up to 14.4 V, is above the pin's own 5 V)"),
              std::string::npos)
        << report.verdict;
    EXPECT_EQ(report.transistor.rfind("The supply is above the pin's own", 0), 0U) << report.transistor;
}

TEST(PulsedDesign, AGateHalfOnIsNoDesign)
{
    PulsedQuestion question = Circuit(3.3, 2, 0.002);
    question.mode = DriveMode::Multiplexed;
    question.segmentPart = DrivePart::Stm32Pin;
    question.commonPart = DrivePart::SmallNmos;
    const PulsedReport report = ReportPulsed(question);
    EXPECT_NE(report.verdict.find("is not fully on from the pin's 3.3 V"), std::string::npos)
        << report.verdict;
}

TEST(PulsedDesign, ShortRarePulsesMayPeakToTheLedsRating)
{
    PulsedQuestion question = Circuit(5, 2, 0.005);
    question.mode = DriveMode::Pwm;
    question.pwmDuty = 0.1;
    question.pwmHertz = 1000; // 0.1 ms at 10 %
    EXPECT_DOUBLE_EQ(DesignPulsed(question).allowedPeakAmps, 0.100);
    question.pwmHertz = 500; // 0.2 ms: longer than rated
    EXPECT_DOUBLE_EQ(DesignPulsed(question).allowedPeakAmps, 0.030);
}

TEST(PulsedDesign, TakesTheValueThatKeepsTheLedUnderItsPeak)
{
    // 28 mA peak on a 30 mA LED: the value at or above the exact one passes
    // the limit at the highest corner, so the next that keeps it is taken.
    PulsedQuestion question = Circuit(5, 2, 0.028);
    question.worst.spread.supplyHighVolts = 5.5;
    question.mode = DriveMode::Pwm;
    const PulsedDesign design = DesignPulsed(question);
    ASSERT_TRUE(design.standardOhms);
    EXPECT_TRUE(design.check.Holds());
    EXPECT_LE(design.worst.highAmps, 0.030);
    EXPECT_GT(*design.standardOhms, design.exactOhms * 1.1);
}

} // namespace
} // namespace ledcalc
