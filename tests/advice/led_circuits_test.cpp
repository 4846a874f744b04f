// Circuits hobbyists build, judged as the worst-case page judges them: the
// LED's voltage following its current, cells with their own resistance,
// and an LED at or above its source. Each verdict's key words.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "advice/cells/cells.h"
#include "advice/current_chart.h"
#include "advice/drivers/driver_report.h"
#include "advice/led_strings_text.h"
#include "advice/parts_report.h"
#include "advice/worst_case_text.h"

namespace ledcalc {
namespace {

struct Circuit {
    const char *name = "";
    double supplyVolts = 0, ledVolts = 0, amps = 0;                               // as typed
    double supplyLow = 0, supplyHigh = 0, ledLow = 0, ledHigh = 0, limitAmps = 0; // as chosen on the page
    std::optional<Supply> preset;                                                 // cells, or none
    std::optional<double> recommendedOhms;                                        // under Standard Parts
};

// The question the page asks for a circuit.
WorstCaseQuestion QuestionOf(const Circuit &c)
{
    WorstCaseQuestion question;
    question.spread = {c.supplyLow, c.supplyHigh, c.ledLow, c.ledHigh, 0, TypicalCurve(c.ledVolts, c.amps)};
    if (c.preset) {
        const std::optional<CellPreset> cells = CellsOfPreset(*c.preset);
        question.spread.sourceLowOhms = SpentOhms(*cells);
        question.spread.sourceHighOhms = FreshOhms(*cells);
    }
    question.limitAmps = c.limitAmps;
    question.typed = WorstCaseQuestion::Typed{c.supplyVolts, c.ledVolts, c.amps};
    return question;
}

TEST(LedCircuits, VerdictsFollowTheModel)
{
    struct Case {
        Circuit circuit;
        const char *checking = "";
        const char *verdict = "";
        const char *verdictToo = "";
    };
    const Case cases[] = {
        {{"USB port, red", 5, 2.1, 0.015, 4.75, 5.25, 1.8, 2.2, 0.02, std::nullopt, 220},
         "Checking 220",
         "10.7-17.3 mA, within the 20 mA limit",
         "220 \u03A9 (E12) holds"},
        // A resistor sized for one point of a wide cell range.
        {{"Li-ion cell, white", 3.7, 3.2, 0.02, 3.0, 4.2, 2.8, 3.4, 0, Supply::OneLiIon, 27},
         "Checking 27",
         "dim at the lowest supply (3 V)",
         "at the highest supply (4.2 V)"},
        {{"9 V battery, red", 9, 2, 0.015, 6, 9.6, 1.8, 2.2, 0, Supply::NineVolt, 470},
         "Checking 470",
         "dim at the lowest supply (6 V)",
         "use 390 \u03A9"},
        // A blue LED on a coin cell: no resistor to size; dark only when spent.
        {{"coin cell, blue", 3, 3.1, 0.01, 2.0, 3.2, 2.9, 3.3, 0, Supply::OneCoin, std::nullopt},
         "No resistor: the LED's 3.1 V at 10 mA is at or above the source's 3 V",
         "dark at the lowest supply (2 V): ",
         "a resistor only takes current away"},
        // A white LED straight on a Li-ion cell: too bright fresh, dim spent.
        {{"Li-ion cell, white straight on it", 3.2, 3.3, 0.02, 3.0, 4.2, 3.1, 3.5, 0.03, Supply::OneLiIon,
          std::nullopt},
         "No resistor",
         "over the 30 mA limit at the highest supply (4.2 V)",
         "no E12 resistor holds it over the supply's range (3-4.2 V) and the LEDs' spread (3.1-3.5 V), nor "
         "over either alone"},
        // A 3.3 V rail a little above its LEDs' typed voltage: too much
        // current without a resistor, and one that mends it.
        {{"3.3 V rail, blue", 3.3, 3.3, 0.005, 3.3, 3.3, 3.2, 3.3, 0.007, std::nullopt, std::nullopt},
         "No resistor",
         "over the 7 mA limit at 3.3 V: up to 7.79 mA",
         "a resistor is needed: use "},
    };
    for (const Case &c : cases) {
        const WorstCaseReport report =
            ReportWorstCase(c.circuit.recommendedOhms, ESeries::E12, QuestionOf(c.circuit));
        EXPECT_EQ(report.problem, "") << c.circuit.name;
        EXPECT_EQ(report.mismatch, "") << c.circuit.name;
        EXPECT_NE(report.checking.find(c.checking), std::string::npos)
            << c.circuit.name << ": " << report.checking;
        EXPECT_NE(report.verdict.find(c.verdict), std::string::npos)
            << c.circuit.name << ": " << report.verdict;
        EXPECT_NE(report.verdict.find(c.verdictToo), std::string::npos)
            << c.circuit.name << ": " << report.verdict;
        EXPECT_NE(report.ledModel.find("(assumed)"), std::string::npos) << c.circuit.name;
        EXPECT_FALSE(
            WorstCaseChart(c.circuit.recommendedOhms, ESeries::E12, QuestionOf(c.circuit)).bands.empty())
            << c.circuit.name;
    }
}

// The high corner of a wide cell range is not overstated: the LED's voltage
// rises with the current it takes there.
TEST(LedCircuits, HighCornersRiseLessThanAFixedVoltageGives)
{
    const Circuit liIonWhite{"", 3.7, 3.2, 0.02, 3.0, 4.2, 2.8, 3.4, 0, Supply::OneLiIon, 27};
    const WorstCase modelled = WorstCaseWith(27, ESeries::E12, QuestionOf(liIonWhite).spread);
    const WorstCase fixed = WorstCaseWith(27, ESeries::E12, {3.0, 4.2, 2.8, 3.4, 0});
    EXPECT_NEAR(fixed.highAmps, 0.0576, 0.0001);
    EXPECT_GT(modelled.highAmps, 0.042);
    EXPECT_LT(modelled.highAmps, 0.050);
    // A dim corner still lights: under a milliampere, not nothing.
    EXPECT_EQ(fixed.lowAmps, 0);
    EXPECT_GT(modelled.lowAmps, 0.0002);
    EXPECT_LT(modelled.lowAmps, 0.002);
}

// Where no resistor is needed, none is proposed, and the chart and the
// battery section check the LED on the source alone.
TEST(LedCircuits, AnLedOnASoftSourceNeedsNoResistor)
{
    // A white LED rated 3 V at 20 mA on a 3 V supply, every LED as typed: it
    // takes its rated current straight from the supply.
    const Circuit asRated{"", 3, 3, 0.02, 3, 3, 3, 3, 0.03, std::nullopt, std::nullopt};
    const WorstCaseQuestion question = QuestionOf(asRated);
    const WorstCaseReport report = ReportWorstCase(std::nullopt, ESeries::E12, question);
    EXPECT_NE(report.verdict.find("no resistor is needed"), std::string::npos) << report.verdict;
    EXPECT_EQ(report.resistorWatts, "none: no resistor");
    EXPECT_EQ(CheckedOhms(std::nullopt, ESeries::E12, question), 0.0);
    const CurrentChart chart = WorstCaseChart(std::nullopt, ESeries::E12, question);
    ASSERT_EQ(chart.bands.size(), 1U);
    EXPECT_EQ(chart.bands.front().name, "no resistor");
}

DriverReport DriversFor(const WorstCaseQuestion &question, std::optional<double> recommendedOhms)
{
    DriverQuestion drivers;
    drivers.worst = question;
    drivers.checkedOhms = CheckedOhms(recommendedOhms, ESeries::E12, question);
    return ReportDrivers(drivers);
}

StringsQuestion OneLedOf(const Circuit &c, const WorstCaseQuestion &question)
{
    StringsQuestion strings;
    strings.supplyVolts = c.supplyVolts;
    strings.ledVolts = c.ledVolts;
    strings.amps = c.amps;
    strings.worst = question;
    return strings;
}

// Where no resistor is needed, the strings and Driver pages say so too,
// and neither calls the LED unlit.
TEST(LedCircuits, PagesAgreeOnAnLedThatNeedsNoResistor)
{
    const Circuit asRated{"", 3, 3, 0.02, 3, 3, 3, 3, 0.03, std::nullopt, std::nullopt};
    const WorstCaseQuestion question = QuestionOf(asRated);
    const std::string strings = ReportStrings(OneLedOf(asRated, question)).problem;
    EXPECT_NE(strings.find("One LED straight on the source holds the current with no resistor"),
              std::string::npos)
        << strings;
    const DriverReport drivers = DriversFor(question, std::nullopt);
    EXPECT_EQ(drivers.verdict.rfind("No resistor is needed: the LED straight on the source keeps 20", 0), 0U)
        << drivers.verdict;
    EXPECT_EQ(drivers.kinds.front().power, "none: no resistor");
}

// A spent coin cell cannot give a switching driver a white LED's power: the
// Driver page proposes none, and calls the lowest corner dark, as the
// worst-case page does.
TEST(LedCircuits, ACoinCellStarvesASwitchingDriver)
{
    const Circuit coinBlue{"", 3, 3.1, 0.01, 2.0, 3.2, 2.9, 3.3, 0, Supply::OneCoin, std::nullopt};
    const WorstCaseQuestion question = QuestionOf(coinBlue);
    const DriverReport drivers = DriversFor(question, std::nullopt);
    EXPECT_EQ(drivers.verdict.rfind("No kind holds it", 0), 0U) << drivers.verdict;
    for (const DriverKindReport &kind : drivers.kinds) {
        // A low-voltage sink is not even offered below its 2.7 V.
        const char *fault = kind.kind == DriverKind::LowVoltageSink
                                ? "works from 2.7 V: this supply falls to 2 V"
                                : "dark at the lowest supply (2 V)";
        EXPECT_EQ(kind.verdict.rfind(fault, 0), 0U) << kind.title << ": " << kind.verdict;
    }
    // The chart's words write ends a thousandfold apart in their own units.
    const std::string words = WorstCaseChart(std::nullopt, ESeries::E12, question).description;
    EXPECT_NE(words.find("no resistor: from 61.4 nA at 2 V to "), std::string::npos) << words;
}

// The rating the worst-case page compares with is the one Standard Parts
// shows for the typed values.
TEST(LedCircuits, TheRatingToBuyComparesWithStandardParts)
{
    const PartsReport parts =
        ReportParts(PartsResults{"3", "2", "0.145", "1", "7", "0.145", 3, 2, 0.145, 1.0}, ESeries::E12);
    ASSERT_EQ(parts.recommendedOhms, 8.2);
    EXPECT_EQ(parts.rating.shown.rfind("1/2 W", 0), 0U) << parts.rating.shown;
    const Circuit red{"", 3, 2, 0.145, 3, 3, 2, 2, 0, std::nullopt, 8.2};
    const WorstCaseReport report = ReportWorstCase(8.2, ESeries::E12, QuestionOf(red));
    EXPECT_EQ(report.rating.find("buy this rating"), std::string::npos) << report.rating;
}

} // namespace
} // namespace ledcalc
