// The drivers compared: a resistor against a two-terminal regulator from 9
// to 16 V as an application note draws them, the verdict on the circuits
// people build, each kind set from its own figures, the user's figures for
// their own part, the chart's bands against the figures, no current through
// a regulator with nothing across it, no switching loss for LEDs with no
// voltage, and no "nan", "inf" or exponent for any supply, colour and
// string.
#include <gtest/gtest.h>

#include <algorithm>

#include "advice/cells/cells.h"
#include "advice/drivers/current_drivers.h"
#include "advice/drivers/driver_report.h"
#include "advice/led_forward_voltages.h"
#include "advice/milliamps_question.h"

namespace ledcalc {
namespace {

DriverQuestion Circuit(DesignSpread spread, WorstCaseQuestion::Typed typed, int leds, double checkedOhms,
                       double limitAmps = 0)
{
    DriverQuestion question;
    question.worst = {spread, limitAmps, 25, typed};
    question.series = ESeries::E12;
    question.checkedOhms = checkedOhms;
    question.leds = leds;
    return question;
}

const DriverDesign &Design(const std::vector<DriverDesign> &designs, DriverKind kind)
{
    return designs.at(static_cast<std::size_t>(kind));
}

// Three red LEDs at their typical 2 V from 9 to 16 V: 250 ohms against a
// 20 mA regulator, both exact, as a maker's application note draws them.
TEST(DriverModels, AResistorAgainstATwoTerminalRegulatorFrom9To16V)
{
    const DesignSpread string{9, 16, 6, 6, 0};
    DriverDesign resistor;
    resistor.setOhms = 250;
    DriverDesign regulator;
    regulator.kind = DriverKind::TwoTerminal;
    regulator.figures = TypicalFigures(DriverKind::TwoTerminal);
    regulator.slowAmps = regulator.fastAmps = 0.020;
    const struct {
        double supplyVolts;
        double resistorAmps;
        double regulatorAmps;
    } points[] = {
        {7, 0.004, 0.020 / 1.8}, // 1 V across the regulator, under its 1.8 V
        {9, 0.012, 0.020},       {10, 0.016, 0.020}, {12, 0.024, 0.020},
        {14, 0.032, 0.020},      {16, 0.040, 0.020},
    };
    for (const auto &point : points) {
        for (const bool fastest : {false, true}) {
            EXPECT_NEAR(DriverAmpsAt(resistor, string, point.supplyVolts, fastest).value_or(-1),
                        point.resistorAmps, 1e-12)
                << point.supplyVolts;
            EXPECT_NEAR(DriverAmpsAt(regulator, string, point.supplyVolts, fastest).value_or(-1),
                        point.regulatorAmps, 1e-12)
                << point.supplyVolts;
        }
    }
}

// The simplest kind that keeps every corner between the lowest acceptable
// current and the limit, in a small package; or the switching driver that
// does, and why no linear one can; or why nothing does.
TEST(DriverVerdict, ForTheCircuitsPeopleBuild)
{
    const struct {
        const char *circuit = "";
        DriverQuestion question;
        std::optional<DriverKind> chosen;
        Topology topology = Topology::None;
        const char *verdict = "";
    } cases[] = {
        // Judged by its corners alone (on cells the hours are weighed too).
        {"a white LED on a 3-4.2 V supply needs a step-up-down driver, or a lower LED",
         Circuit({3.0, 4.2, 2.8, 3.4, 0}, {3.7, 3.2, 0.02}, 1, 27), DriverKind::Switching,
         Topology::StepUpDown,
         "No linear kind holds it (the lowest supply (3 V) is under the LEDs' 3.4 V); a step-up-down "
         "switching driver (or a charge pump), set to 20 mA, does: 19.0-21.0 mA over 3-4.2 V, as the supply "
         "(3-4.2 V) crosses the LEDs' 2.8-3.4 V. Simpler: an LED of about 2 V (red to yellow-green) takes "
         "100 \u03A9 (E12) from the typed 3.7 V; or this LED on a 5 V rail, where there is one, through "
         "100 \u03A9 (E12), switched by a small transistor."},
        // The 40 V linear driver needs 1.4 V at 20 mA: at the lowest supply
        // it passes about half the current, still within the bounds.
        {"three white LEDs on a car take a 40 V linear driver",
         Circuit({11, 14.4, 2.8, 3.4, 0}, {12, 3.2, 0.02}, 3, 470), DriverKind::LinearDriver, Topology::None,
         "No resistor holds it (dim at 11 V); a 40 V linear LED driver, set to 20 mA, does: 10.9-21.0 mA "
         "over 11-14.4 V, up to 126 mW in an SOT-223."},
        {"a car's single red LED takes a resistor", Circuit({11, 14.4, 1.8, 2.2, 0}, {12, 2, 0.02}, 1, 560),
         DriverKind::Resistor, Topology::None,
         "A resistor holds it: 560 \u03A9 (E12) keeps 14.3-25.0 mA over 11-14.4 V, as a 1 W part."},
        {"three red LEDs from 9 to 16 V take a two-terminal regulator",
         Circuit({9, 16, 1.8, 2.2, 0}, {12, 2, 0.02}, 3, 300), DriverKind::TwoTerminal, Topology::None,
         "No resistor holds it (dim at 9 V); a two-terminal current regulator, 20 mA, does: 18.0-22.0 mA "
         "over 9-16 V, up to 233 mW in an SOT-223."},
        {"two AA cells with three white LEDs need a step-up driver",
         Circuit({2.0, 3.2, 2.8, 3.4, 0}, {3, 2.8, 0.02}, 3, 1), DriverKind::Switching, Topology::StepUp,
         "No linear kind holds it (the lowest supply (2 V) is under the LEDs' 10.2 V); a step-up switching "
         "driver, set to 20 mA, does: 19.0-21.0 mA over 2-3.2 V, as the supply stays well below the LEDs' "
         "8.4-10.2 V."},
        {"a 1 W white LED on 24 V needs a step-down driver",
         Circuit({22, 26, 2.8, 3.4, 0}, {24, 3.2, 0.35}, 1, 62), DriverKind::Switching, Topology::StepDown,
         "No linear kind holds it (a linear one would burn up to 8.11 W, too much without a heatsink); a "
         "step-down switching driver, set "
         "to 350 mA, does: 332-367 mA over 22-26 V, as the supply stays well above the LEDs' 2.8-3.4 V."},
        {"a limit under the lowest acceptable current leaves nothing",
         Circuit({4.75, 5.25, 1.8, 2.2, 0}, {5, 2.1, 0.02}, 1, 150, 0.005), std::nullopt, Topology::None,
         "No kind holds it: the 5 mA limit is under the lowest acceptable 10 mA."},
    };
    for (const auto &c : cases) {
        const std::vector<DriverDesign> designs = DesignDrivers(c.question);
        const DriverDesign *chosen = ChosenDriver(designs);
        EXPECT_EQ(chosen != nullptr ? std::optional(chosen->kind) : std::nullopt, c.chosen) << c.circuit;
        if (chosen != nullptr) {
            EXPECT_EQ(chosen->topology, c.topology) << c.circuit;
        }
        EXPECT_EQ(ReportDrivers(c.question).verdict, c.verdict) << c.circuit;
    }
}

TEST(DriverModels, EachKindIsSetFromItsOwnFigures)
{
    DriverQuestion question = Circuit({11, 14.4, 1.8, 2.2, 0}, {12, 2, 0.02}, 3, 330);
    std::vector<DriverDesign> designs = DesignDrivers(question);
    // The common current nearest the wanted one, +-10 %; 1.8 V above the
    // highest LED voltage it regulates.
    const DriverDesign &twoTerminal = Design(designs, DriverKind::TwoTerminal);
    EXPECT_EQ(twoTerminal.setAmps, 0.020);
    EXPECT_NEAR(twoTerminal.lowAmps, 0.018, 1e-12);
    EXPECT_NEAR(twoTerminal.highAmps, 0.022, 1e-12);
    EXPECT_NEAR(twoTerminal.regulatesFrom, 6.6 + 1.8, 1e-12);
    // 1.25 V / 20 mA is 62.5 ohms: 68 in E12; the regulator takes what the
    // set resistor leaves, the set resistor 1.25 V (+4 %) at its current.
    const DriverDesign &adjustable = Design(designs, DriverKind::Adjustable);
    EXPECT_EQ(adjustable.setOhms, 68);
    EXPECT_NEAR(adjustable.fastAmps, 1.25 * 1.04 / (68 * 0.9), 1e-12);
    EXPECT_NEAR(adjustable.setWatts, 1.25 * 1.04 * adjustable.fastAmps, 1e-12);
    EXPECT_NEAR(adjustable.partWatts, (14.4 - 5.4 - 1.25 * 1.04) * adjustable.fastAmps, 1e-12);
    EXPECT_EQ(adjustable.parts, 2);
    // 0.65 V / 20 mA is 32.5 ohms: 33.
    EXPECT_EQ(Design(designs, DriverKind::Transistors).setOhms, 33);
    EXPECT_NEAR(Design(designs, DriverKind::LinearDriver).regulatesFrom, 6.6 + 1.4, 1e-12);
    EXPECT_EQ(Design(designs, DriverKind::Switching).topology, Topology::StepDown);
    EXPECT_NEAR(Design(designs, DriverKind::Switching).efficiency, 0.85, 1e-12);
    // Every linear kind passes the LEDs' share of the typed supply.
    EXPECT_NEAR(Design(designs, DriverKind::LinearDriver).efficiency, 6.0 / 12, 1e-12);

    // A 20 mA limit: the two-terminal part drops to 15 mA, whose +10 % stays
    // within it, and the set resistors grow until the fastest corner does.
    question.worst.limitAmps = 0.020;
    designs = DesignDrivers(question);
    EXPECT_EQ(Design(designs, DriverKind::TwoTerminal).setAmps, 0.015);
    EXPECT_EQ(Design(designs, DriverKind::Adjustable).setOhms, 82);
    EXPECT_LE(Design(designs, DriverKind::Adjustable).highAmps, 0.020);

    // Under the adjustable regulator's minimum load, and far from every
    // common two-terminal part.
    question.worst.typed->amps = 0.005;
    designs = DesignDrivers(question);
    EXPECT_EQ(Design(designs, DriverKind::Adjustable).refusal, DriverRefusal::UnderLeastAmps);
    question.worst.typed->amps = 0.35;
    question.worst.limitAmps = 0;
    designs = DesignDrivers(question);
    EXPECT_EQ(Design(designs, DriverKind::TwoTerminal).refusal, DriverRefusal::NoPart);
    const DriverReport report = ReportDrivers(question);
    EXPECT_EQ(report.kinds.at(1).verdict, "none near 350 mA: common parts run from 10 mA to 60 mA");
    EXPECT_EQ(report.kinds.at(1).current, "");

    // Three LEDs of the typed 2 V leave nothing of 5 V for a resistor.
    question = Circuit({5, 5, 2, 2, 0}, {5, 2, 0.02}, 3, 150);
    EXPECT_EQ(Design(DesignDrivers(question), DriverKind::Resistor).refusal, DriverRefusal::NoResistorDrop);
}

TEST(DriverModels, TheUsersOwnFiguresReplaceOnlyTheirKind)
{
    DriverQuestion question = Circuit({11, 14.4, 2.8, 3.4, 0}, {12, 3.2, 0.02}, 3, 470);
    question.ownKind = DriverKind::TwoTerminal;
    question.ownFigures = {0.5, 0.05};
    const std::vector<DriverDesign> designs = DesignDrivers(question);
    EXPECT_NEAR(Design(designs, DriverKind::TwoTerminal).regulatesFrom, 10.2 + 0.5, 1e-12);
    EXPECT_NEAR(Design(designs, DriverKind::TwoTerminal).highAmps, 0.021, 1e-12);
    EXPECT_EQ(Design(designs, DriverKind::Transistors).figures, TypicalFigures(DriverKind::Transistors));
    // With 0.5 V of headroom the simplest regulator now holds.
    EXPECT_EQ(ChosenDriver(designs)->kind, DriverKind::TwoTerminal);
    const DriverReport report = ReportDrivers(question);
    EXPECT_EQ(report.kinds.at(1).assumes.rfind("Yours: \u00B15 %, about 0.5 V across it", 0), 0U);
    EXPECT_EQ(report.kinds.at(2).assumes.rfind("Typical: ", 0), 0U);
}

// The amps of the point at exactly these volts; none where there is none.
std::optional<double> PointAt(const std::vector<ChartPoint> &points, double volts)
{
    const auto point = std::find_if(points.begin(), points.end(),
                                    [volts](const ChartPoint &p) { return p.across == volts; });
    return point == points.end() ? std::nullopt : std::optional(point->amps);
}

// The chart's bands start and end on the figures beside them, to the bit,
// and draw the resistor and at most three others, none dark over the whole
// range (three white LEDs on two AA cells leave only the step-up driver).
TEST(DriverReport, TheChartsBandsEndOnTheFigures)
{
    for (const DriverQuestion &question : {Circuit({3.0, 4.2, 2.8, 3.4, 0}, {3.7, 3.2, 0.02}, 1, 27),
                                           Circuit({11, 14.4, 2.8, 3.4, 0.2}, {12, 3.2, 0.02}, 3, 470),
                                           Circuit({2.0, 3.2, 2.8, 3.4, 0}, {3, 2.8, 0.02}, 3, 1)}) {
        const std::vector<DriverDesign> designs = DesignDrivers(question);
        const CurrentChart chart = ReportDrivers(question).chart;
        ASSERT_FALSE(chart.bands.empty());
        EXPECT_LE(chart.bands.size(), 4U);
        const DesignSpread &spread = question.worst.spread;
        for (const ChartBand &band : chart.bands) {
            const std::optional<double> low = PointAt(band.slowest, spread.supplyLowVolts);
            const std::optional<double> high = PointAt(band.fastest, spread.supplyHighVolts);
            const bool onFigures =
                std::any_of(designs.begin(), designs.end(), [&](const DriverDesign &design) {
                    return low == design.lowAmps && high == design.highAmps;
                });
            EXPECT_TRUE(onFigures) << band.name;
            EXPECT_TRUE(std::any_of(band.fastest.begin(), band.fastest.end(), [](const ChartPoint &point) {
                return point.amps > 0;
            })) << band.name;
        }
    }
}

TEST(DriverReport, AMismatchOrAMissingCalculationIsOneLine)
{
    DriverQuestion question = Circuit({11, 14.4, 1.8, 2.2, 0}, {5, 2.1, 0.015}, 1, 220);
    DriverReport report = ReportDrivers(question);
    EXPECT_EQ(
        report.mismatch.rfind("The typed source voltage, 5 V, lies outside the supply range 11-14.4 V", 0),
        0U);
    EXPECT_TRUE(report.kinds.empty() && report.verdict.empty() && report.chart.bands.empty());
    question.worst.typed.reset();
    report = ReportDrivers(question);
    EXPECT_EQ(report.problem, "No calculation yet: calculate a resistance first.");
    EXPECT_EQ(DriversSummary(question, report),
              "Driver\nLEDs in series: 1\nNo calculation yet: calculate a resistance first.\n");
}

TEST(DriverReport, NoNanOrInfForAnySupplyColourAndString)
{
    for (const SupplyPreset &supply : kSupplyPresets) {
        for (const auto &colour : kTypicalForwardVoltages) {
            for (const int leds : {1, 2, 3, 10}) {
                for (const double amps : {0.002, 0.02, 0.35}) {
                    const double typedSupply = (supply.lowVolts + supply.highVolts) / 2;
                    const double typedLed = (colour.lowVolts + colour.highVolts) / 2;
                    DriverQuestion question =
                        Circuit({supply.lowVolts, supply.highVolts, colour.lowVolts, colour.highVolts, 0.1},
                                {typedSupply, typedLed, amps}, leds, 100, amps * 1.2);
                    question.worst.ambientCelsius = 70;
                    const std::string text = DriversSummary(question, ReportDrivers(question)) +
                                             ReportDrivers(question).chart.description;
                    for (const char *bad : {"nan", "inf", "e+", "e-0"}) {
                        EXPECT_EQ(text.find(bad), std::string::npos) << text;
                    }
                }
            }
        }
    }
}

// A linear regulator with nothing across it passes nothing, however large
// its set current: 0, not infinity times 0.
TEST(DriverModels, NothingAcrossALinearRegulatorIsNoCurrent)
{
    const DriverQuestion question = Circuit({5, 5, 2, 2, 24}, {5, 2, 1.75e308}, 1, 100);
    const DriverDesign design = DesignDriver(question, DriverKind::LowVoltageSink);
    ASSERT_EQ(design.refusal, DriverRefusal::None);
    EXPECT_EQ(design.highAmps, 0);
    EXPECT_EQ(design.lowAmps, 0);
}

// LEDs with no voltage across them take no power from a switching driver,
// however large its current: 0, not infinity times 0.
TEST(DriverModels, NoVoltageOnTheLedsIsNoSwitchingLoss)
{
    const DriverQuestion question = Circuit({10, 17, 0, 0, 10}, {17, 1e-54, 1.75e308}, 64, 100);
    const DriverDesign design = DesignDriver(question, DriverKind::Switching);
    ASSERT_EQ(design.refusal, DriverRefusal::None);
    EXPECT_EQ(design.partWatts, 0);
}

// A two-terminal regulator is judged in the smallest package that takes
// its power with the twofold margin, and the words say so: dropping most of
// 12 V at 20 mA an SOD-123 is not enough, most of 40 V not even a DPAK.
TEST(DriverWords, ATwoTerminalPartNamesItsPackageAndMargin)
{
    const struct {
        double supplyVolts;
        const char *power;
    } cases[] = {
        {5, "up to 66 mW: an SOD-123 holds it (0.25 W rated, the 2x margin kept)"},
        {12, "up to 220 mW: an SOT-223 holds it (1 W rated, the 2x margin kept)"},
        {40, "up to 836 mW: more than its largest package (DPAK, 1.5 W) takes with the 2x margin"},
    };
    for (const auto &c : cases) {
        const DriverQuestion question =
            Circuit({c.supplyVolts, c.supplyVolts, 2, 2, 0}, {c.supplyVolts, 2, 0.02}, 1, 1100);
        EXPECT_EQ(ReportDrivers(question).kinds.at(1).power, c.power) << c.supplyVolts;
    }
}

// 20 typed for 20 mA is asked about on the Driver page too, in the same
// words as elsewhere; the figures still answer the 20 A typed.
TEST(DriverWords, AnAmpereTypedForAMilliampereIsQuestioned)
{
    const DriverReport report = ReportDrivers(Circuit({5, 5, 1.8, 2.2, 0}, {5, 2, 20}, 1, 1));
    EXPECT_EQ(report.currentQuestion, MilliampsQuestion(5, 2, 20));
    EXPECT_NE(report.currentQuestion.find("did you mean 20 mA (0.02 A)?"), std::string::npos);
    EXPECT_NE(
        DriversSummary(Circuit({5, 5, 1.8, 2.2, 0}, {5, 2, 20}, 1, 1), report).find("Note: 20 A is more"),
        std::string::npos);
    EXPECT_EQ(ReportDrivers(Circuit({11, 14.4, 3.0, 3.4, 0}, {12, 3.2, 0.35}, 1, 27)).currentQuestion, "");
}

} // namespace
} // namespace ledcalc
