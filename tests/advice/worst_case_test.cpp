// The worst case over supply, LED, other drop and tolerance; the safe value;
// derating, rating and chip size; the worked example from the README; and
// what a new calculation keeps, in words.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "advice/cells/cells.h"
#include "advice/milliamps_question.h"
#include "advice/worst_case.h"
#include "advice/worst_case_text.h"

namespace ledcalc {
namespace {

// The README's example: a USB port and a red LED, typed 5 V, 2.1 V, 15 mA.
const DesignSpread kUsbRed{4.75, 5.25, 1.8, 2.2, 0};

TEST(WorstCase, WorkedExampleWithTheRecommendedPart)
{
    const WorstCase worst = WorstCaseWith(220, ESeries::E12, kUsbRed);
    EXPECT_NEAR(worst.lowAmps, 2.55 / 242, 1e-12);
    EXPECT_NEAR(worst.highAmps, 3.45 / 198, 1e-12);
    EXPECT_NEAR(worst.highResistorVolts, 3.45, 1e-12);
    EXPECT_NEAR(worst.highResistorWatts, 3.45 * 3.45 / 198, 1e-12);
    EXPECT_FALSE(worst.mayNotLight);

    WorstCaseQuestion question{kUsbRed, 0.020, 25, std::nullopt};
    WorstCaseReport report = ReportWorstCase(220, ESeries::E12, question);
    EXPECT_EQ(report.currentRange, "10.5-17.4 mA");
    EXPECT_EQ(report.resistorVolts, "up to 3.45 V");
    EXPECT_EQ(report.resistorWatts, "up to 60.1 mW");
    EXPECT_EQ(report.verdict, "10.5-17.4 mA, within the 20 mA limit; 220 \u03A9 (E12) holds");
    EXPECT_EQ(report.rating, "1/8 W leaded (2x margin at 25 \u00B0C) over 4.75-5.25 V");
    EXPECT_EQ(report.chip, "0805 (1/8 W, 150 V)");

    question.limitAmps = 0.015;
    EXPECT_EQ(SafeStandardOhms(ESeries::E12, kUsbRed, 0.015), 270);
    report = ReportWorstCase(220, ESeries::E12, question);
    EXPECT_EQ(report.verdict,
              "over the 15 mA limit at the highest supply (5.25 V): up to 17.4 mA; use 270 \u03A9, giving "
              "8.6-14.2 mA");
}

// Each input moved alone moves the figures it enters, the right way.
TEST(WorstCase, EachCornerMovesItsOwnFigure)
{
    const WorstCase base = WorstCaseWith(220, ESeries::E12, kUsbRed);
    struct Move {
        const char *what = "";
        DesignSpread spread;
        ESeries series = ESeries::E12;
        int lowAmps = 0; // -1 falls, 0 unchanged, +1 rises
        int highAmps = 0;
    };
    const Move moves[] = {
        {"supply low up", {4.9, 5.25, 1.8, 2.2, 0}, ESeries::E12, +1, 0},
        {"supply high up", {4.75, 5.5, 1.8, 2.2, 0}, ESeries::E12, 0, +1},
        {"LED low down", {4.75, 5.25, 1.6, 2.2, 0}, ESeries::E12, 0, +1},
        {"LED high up", {4.75, 5.25, 1.8, 2.4, 0}, ESeries::E12, -1, 0},
        {"other drop", {4.75, 5.25, 1.8, 2.2, 0.2}, ESeries::E12, -1, -1},
        {"tighter tolerance", kUsbRed, ESeries::E96, +1, -1},
    };
    const auto direction = [](double moved, double before) {
        return std::abs(moved - before) < 1e-15 ? 0 : moved > before ? 1 : -1;
    };
    for (const Move &move : moves) {
        const WorstCase worst = WorstCaseWith(220, move.series, move.spread);
        EXPECT_EQ(direction(worst.lowAmps, base.lowAmps), move.lowAmps) << move.what;
        EXPECT_EQ(direction(worst.highAmps, base.highAmps), move.highAmps) << move.what;
        EXPECT_EQ(direction(worst.highResistorWatts, base.highResistorWatts), move.highAmps) << move.what;
    }
}

TEST(WorstCase, NoDropMeansNoCurrentAndMayNotLight)
{
    // The low corner has no drop: the LED may stay dark; the high corner still has some.
    WorstCase worst = WorstCaseWith(100, ESeries::E12, {3.0, 4.2, 2.8, 3.4, 0.2});
    EXPECT_TRUE(worst.mayNotLight);
    EXPECT_EQ(worst.lowAmps, 0);
    EXPECT_GT(worst.highAmps, 0);
    // Neither corner has a drop: no current, no voltage, no power.
    worst = WorstCaseWith(100, ESeries::E12, {2.0, 2.5, 2.8, 3.4, 0});
    EXPECT_TRUE(worst.mayNotLight);
    EXPECT_EQ(worst.highAmps, 0);
    EXPECT_EQ(worst.highResistorVolts, 0);
    EXPECT_EQ(worst.highResistorWatts, 0);
    // Exactly nothing left at the low corner counts as dark too.
    EXPECT_TRUE(WorstCaseWith(100, ESeries::E12, {3.4, 4.0, 3.0, 3.4, 0}).mayNotLight);
}

TEST(SafeStandardOhms, SmallestValueWithinTheLimitAtEdgesAndEnds)
{
    // E96 (1 %): a drop of 0.99 V over R x 0.99 gives exactly 1 A at 1 ohm,
    // the bottom of the range; a hair more needs the next value.
    const DesignSpread oneVolt{2.79, 2.79, 1.8, 1.8, 0};
    EXPECT_EQ(SafeStandardOhms(ESeries::E96, oneVolt, 1.0), 1.0);
    EXPECT_EQ(SafeStandardOhms(ESeries::E96, oneVolt, 0.999), 1.02);
    // At a decade edge: 9.9 V over 1 kohm x 0.99 is exactly 10 mA, so 1 kohm
    // is safe, not 976 ohms below it nor 1.02 kohms above it.
    const DesignSpread tenVolts{11.7, 11.7, 1.8, 1.8, 0};
    EXPECT_EQ(SafeStandardOhms(ESeries::E96, tenVolts, 0.010), 1000);
    // The top of the range, and beyond it.
    const DesignSpread highVoltage{1000, 1000, 1, 1, 0};
    EXPECT_EQ(SafeStandardOhms(ESeries::E12, highVoltage, 999 / (10e6 * 0.9)), 10e6);
    EXPECT_EQ(SafeStandardOhms(ESeries::E12, highVoltage, 1e-6), std::nullopt);
    // No drop at the high corner: no current, so the smallest value is safe.
    EXPECT_EQ(SafeStandardOhms(ESeries::E12, {2, 2.5, 2.8, 3.4, 0}, 0.001), 1.0);

    const WorstCaseReport none = ReportWorstCase(8.2e6, ESeries::E12, {highVoltage, 1e-6, 25, std::nullopt});
    EXPECT_EQ(none.verdict, "over the 1 \u00B5A limit at 1000 V: up to 135 \u00B5A; no E12 resistor holds it "
                            "even at a fixed 1000 V with every LED at 1 V: see Driver (Alt+V)");
}

// A red LED on a 9 V battery (6-9.6 V): 1/4 W at the typed 9 V, 1/2 W over
// the battery's range; the worst-case page names the one to buy. A hot
// 2010 chip reads 3/4 W.
TEST(WorstCaseReport, OneRatingToBuy)
{
    const WorstCaseQuestion question{{6, 9.6, 2.1, 2.1, 0}, 0, 25, WorstCaseQuestion::Typed{9, 2.1, 0.015}};
    EXPECT_EQ(
        ReportWorstCase(470, ESeries::E12, question).rating,
        "1/2 W leaded (2x margin at 25 \u00B0C) over 6-9.6 V; buy this rating, not the 1/4 W under Standard "
        "Parts, which answers the typed 9 V at room temperature alone");
    EXPECT_EQ(ChipLine(WorstCase{0, 0, 10, 0.375, false}, 25), "2010 (3/4 W, 200 V)");
}

TEST(PowerDerating, FullTo70ThenLinearToNoneAt155)
{
    const std::pair<double, double> cases[] = {{-55, 1}, {25, 1},  {70, 1},  {112.5, 0.5},
                                               {155, 0}, {200, 0}, {-300, 1}};
    for (const auto &[celsius, share] : cases) {
        EXPECT_DOUBLE_EQ(PowerDerating(celsius), share) << celsius;
    }
}

TEST(RatingWithMargin, TwiceTheDeratedPower)
{
    EXPECT_EQ(RatingWithMargin(0.0625, 25), 0.125);
    EXPECT_EQ(RatingWithMargin(0.0625, 112.5), 0.25); // half the rating is left
    EXPECT_EQ(RatingWithMargin(0.0626, 70), 0.25);
    EXPECT_EQ(RatingWithMargin(5, 25), 10);
    EXPECT_EQ(RatingWithMargin(5.01, 25), std::nullopt);
    EXPECT_EQ(RatingWithMargin(0.01, 155), std::nullopt); // nothing may be dissipated there
}

TEST(ChipFor, SmallestChipHoldingPowerAndVoltage)
{
    struct Case {
        double watts, volts, celsius;
        const char *chip; // "" for none
    };
    const Case cases[] = {
        {1.0 / 32, 50, 25, "0402"},   // both limits met exactly
        {1.0 / 32, 50.1, 25, "0603"}, // the voltage alone moves it up
        {0.0313, 10, 25, "0603"},     // the power alone moves it up
        {0.05, 75, 25, "0603"},       {0.05, 75.1, 25, "0805"},    {0.0625, 150, 25, "0805"},
        {0.0625, 151, 25, "1206"},    {0.125, 200, 25, "1206"},    {0.25, 10, 25, "1210"},
        {0.375, 10, 25, "2010"},      {0.5, 200, 25, "2512"},      {0.5, 201, 25, ""},
        {0.51, 10, 25, ""},           {0.0625, 10, 112.5, "1206"}, // derated to half
        {0.001, 10, 155, ""},
    };
    for (const Case &c : cases) {
        const auto chip = ChipFor(c.watts, c.volts, c.celsius);
        EXPECT_EQ(chip ? std::string(chip->name) : std::string(), c.chip)
            << c.watts << " W " << c.volts << " V";
    }
}

TEST(SupplyPresets, NamedRanges)
{
    ASSERT_EQ(kSupplyPresets.size(), 13U);
    EXPECT_EQ(PresetOf(Supply::UsbPort).name, "USB port");
    EXPECT_EQ(PresetOf(Supply::UsbPort).lowVolts, 4.75);
    EXPECT_EQ(PresetOf(Supply::UsbPort).highVolts, 5.25);
    EXPECT_EQ(PresetOf(Supply::Car).name, "12 V car");
    EXPECT_EQ(PresetOf(Supply::Car).highVolts, 14.4);
    for (const SupplyPreset &preset : kSupplyPresets) {
        EXPECT_LT(preset.lowVolts, preset.highVolts) << preset.name;
    }
}

// The ranges as the list shows them, in its order: a cell preset's ends
// come from its cells' curve, to the volts the boxes take.
TEST(SupplyPresets, RangesAsTheListShowsThem)
{
    const struct {
        const char *name;
        double lowVolts, highVolts;
    } cases[] = {
        {"USB port", 4.75, 5.25},       {"One Li-ion cell", 3.0, 4.2},  {"12 V car", 11.0, 14.4},
        {"Two AA cells", 2.0, 3.2},     {"9 V battery", 6.0, 9.6},      {"One coin cell", 2.0, 3.2},
        {"Two coin cells", 4.0, 6.4},   {"Three AA cells", 3.0, 4.8},   {"Four AA cells", 4.0, 6.4},
        {"Two NiMH cells", 2.0, 2.8},   {"Three NiMH cells", 3.0, 4.2}, {"Four NiMH cells", 4.0, 5.6},
        {"Two Li-ion cells", 6.0, 8.4},
    };
    ASSERT_EQ(std::size(cases), kSupplyPresets.size());
    for (std::size_t i = 0; i < kSupplyPresets.size(); ++i) {
        const SupplyPreset &preset = kSupplyPresets.at(i);
        EXPECT_EQ(preset.name, cases[i].name);
        EXPECT_EQ(preset.lowVolts, cases[i].lowVolts) << preset.name;
        EXPECT_EQ(preset.highVolts, cases[i].highVolts) << preset.name;
        EXPECT_EQ(SupplyNamed(preset.name), preset.supply) << preset.name;
        EXPECT_EQ(&PresetOf(preset.supply), &preset) << preset.name;
    }
    EXPECT_FALSE(SupplyNamed("Custom"));
}

TEST(WorstCaseReport, PlainMessageInsteadOfFigures)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<WorstCaseQuestion, const char *> cases[] = {
        {{{5.25, 4.75, 1.8, 2.2, 0}, 0.02, 25, std::nullopt},
         "The lowest supply voltage is above the highest."},
        {{{4.75, 5.25, 2.2, 1.8, 0}, 0.02, 25, std::nullopt}, "The lowest LED voltage is above the highest."},
        {{kUsbRed, -0.001, 25, std::nullopt}, "The current limit must not be below 0."},
        {{{nan, 5.25, 1.8, 2.2, 0}, 0.02, 25, std::nullopt}, "Every input must be a number."},
    };
    for (const auto &[question, message] : cases) {
        const WorstCaseReport report = ReportWorstCase(220, ESeries::E12, question);
        EXPECT_EQ(report.problem, message);
        EXPECT_TRUE(report.currentRange.empty() && report.verdict.empty() && report.chip.empty());
    }
    EXPECT_EQ(ReportWorstCase(std::nullopt, ESeries::E12, {kUsbRed, 0.02, 25, std::nullopt}).problem,
              "No recommended part yet: calculate a resistance first.");
}

// Without a limit no part is over one: the range is set against the wanted
// current, each end on its own side of it, or both on one.
TEST(WorstCaseReport, WithoutALimitTheRangeIsSetAgainstTheWantedCurrent)
{
    const struct {
        double wantedAmps;
        const char *verdict;
    } cases[] = {
        {0.015, "10.5-17.4 mA, from 30 % under to 16 % over the wanted 15 mA; 220 \u03A9 (E12) holds"},
        {0.020, "10.5-17.4 mA, from 47 % to 13 % under the wanted 20 mA; 220 \u03A9 (E12) holds"},
        // 74 % over is far over: the verdict asks for the limit, and the part
        // that keeps within half again the wanted current.
        {0.010, "up to 17.4 mA at the highest supply (5.25 V), 74 % over the wanted 10 mA (type the LED's "
                "maximum current as the limit); use 270 \u03A9, giving 8.6-14.2 mA"},
    };
    for (const auto &c : cases) {
        const WorstCaseQuestion question{kUsbRed, 0, 25, WorstCaseQuestion::Typed{5, 2.1, c.wantedAmps}};
        const WorstCaseReport report = ReportWorstCase(220, ESeries::E12, question);
        EXPECT_EQ(report.verdict, c.verdict);
        EXPECT_EQ(report.checking,
                  "Checking 220 \u03A9 (E12, \u00B110 %), the part recommended under Standard Parts");
        EXPECT_NE(WorstCaseSummary(question, report).find("Current limit: none\n"), std::string::npos);
    }
}

// The verdict on the circuits people build: "holds" only where every
// corner keeps between the lowest acceptable current and the limit (or half
// again the wanted current without one); elsewhere which end fails, and the
// value that mends it, or the Driver page where none does.
TEST(WorstCaseReport, AVerdictForTheCircuitsPeopleBuild)
{
    const struct {
        const char *circuit = "";
        DesignSpread spread;
        WorstCaseQuestion::Typed typed;
        double limitAmps = 0;
        double checkedOhms = 0;
        const char *verdict = "";
    } cases[] = {
        {"one Li-ion cell with a white LED is dark when spent and far over when full",
         {3.0, 4.2, 2.8, 3.4, 0},
         {3.7, 3.2, 0.02},
         0,
         27,
         "dark at the lowest supply (3 V), and up to 57.6 mA at the highest supply (4.2 V), 188 % over the "
         "wanted 20 mA (type the LED's maximum current as the limit); no E12 resistor holds it over the "
         "supply's range (3-4.2 V) and the LEDs' spread (2.8-3.4 V), nor over either alone: see Driver "
         "(Alt+V)"},
        {"a car's single red LED holds on a resistor",
         {11, 14.4, 1.8, 2.2, 0},
         {12, 2, 0.02},
         0,
         560,
         "14.3-25.0 mA, from 29 % under to 25 % over the wanted 20 mA; 560 \u03A9 (E12) holds"},
        {"a car's white LED over its limit takes the next value up",
         {11, 14.4, 2.8, 3.4, 0},
         {12, 3.2, 0.02},
         0.025,
         470,
         "over the 25 mA limit at the highest supply (14.4 V): up to 27.4 mA; use 560 \u03A9, giving "
         "12.3-23.0 mA"},
        {"two spent AA cells leave a red LED dark",
         {2.0, 3.2, 1.8, 2.2, 0},
         {3, 2, 0.02},
         0,
         56,
         "dark at the lowest supply (2 V); no E12 resistor holds it over the supply's range (2-3.2 V); at a "
         "fixed 3 V the circuit would hold: see Driver (Alt+V)"},
        {"a run-down 9 V battery dims a red LED, and a smaller value mends it",
         {6.0, 9.6, 1.8, 2.2, 0},
         {9, 2, 0.02},
         0,
         390,
         "dim at the lowest supply (6 V): 8.86 mA, under the lowest acceptable 10 mA; use 330 \u03A9, "
         "giving 10.5-26.3 mA"},
        {"a resistor that keeps the current but no rating takes its power",
         {22, 26, 2.8, 3.4, 0},
         {24, 3.2, 1},
         0,
         22,
         "0.77-1.17 A, from 23 % under to 17 % over the wanted 1 A; 22 \u03A9 (E12) keeps the current, but "
         "no rating up to 10 W takes its power: see Driver (Alt+V)"},
    };
    for (const auto &c : cases) {
        const WorstCaseQuestion question{c.spread, c.limitAmps, 25, c.typed};
        EXPECT_EQ(ReportWorstCase(c.checkedOhms, ESeries::E12, question).verdict, c.verdict) << c.circuit;
    }
}

// A new calculation names what it kept of the last one, and nothing where
// the supply followed the typed value at room temperature.
TEST(KeptFromLastText, NamesTheSupplyAndTheAmbientKept)
{
    const struct {
        const char *kept = "";
        const char *supply = "";
        std::optional<double> ambient;
        const char *text = "";
    } cases[] = {
        {"nothing kept", "", std::nullopt, ""},
        {"a supply preset", "12 V car (11-14.4 V)", std::nullopt,
         "Kept from the last calculation: the supply, 12 V car (11-14.4 V). The LED range, other drop and "
         "current limit start afresh."},
        {"a warm room", "", 40,
         "Kept from the last calculation: the ambient temperature, 40 \u00B0C. The LED range, other drop and "
         "current limit start afresh."},
        {"a range of the user's own in the cold", "your own range (9-16 V)", -10.5,
         "Kept from the last calculation: the supply, your own range (9-16 V), and the ambient temperature, "
         "-10.5 \u00B0C. The LED range, other drop and current limit start afresh."},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(KeptFromLastText(c.supply, c.ambient), c.text) << c.kept;
    }
}

// Where no value of the series holds, the verdict names what keeps it
// from holding, found by asking again at the typed supply alone and with
// every LED at the typed voltage: the LEDs' spread, the supply's range,
// the two together, both, or neither (bounds narrower than the tolerance).
TEST(WorstCaseReport, NoValueHoldingNamesItsCause)
{
    const struct {
        const char *cause = "";
        DesignSpread spread; // the LED's curve through the typed point is added
        WorstCaseQuestion::Typed typed;
        double limitAmps = 0;
        double lowestShare = 0;
        ESeries series = ESeries::E12;
        double checkedOhms = 0;
        const char *verdictEnd = "";
    } cases[] = {
        {"spread",
         {5, 5, 2.8, 3.4, 0},
         {5, 3.1, 0.02},
         0.022,
         0.9,
         ESeries::E96,
         95.3,
         "no E96 resistor holds it over the LEDs' spread (2.8-3.4 V); with every LED at 3.1 V the circuit "
         "would hold: see Driver (Alt+V)"},
        {"supply",
         {3, 4.2, 2, 2, 0},
         {3.7, 2, 0.02},
         0.022,
         0.9,
         ESeries::E96,
         86.6,
         "no E96 resistor holds it over the supply's range (3-4.2 V); at a fixed 3.7 V the circuit would "
         "hold: see Driver (Alt+V)"},
        {"together",
         {4.7, 5.3, 1.8, 2.2, 0},
         {5, 2, 0.02},
         0.022,
         0.8,
         ESeries::E96,
         150,
         "no E96 resistor holds it over the supply's range (4.7-5.3 V) and the LEDs' spread (1.8-2.2 V) "
         "together; over either alone the circuit would hold: see Driver (Alt+V)"},
        {"both",
         {4.7, 5.3, 1.7, 2.3, 0},
         {5, 2, 0.02},
         0.022,
         0.7,
         ESeries::E12,
         150,
         "no E12 resistor holds it over the supply's range (4.7-5.3 V) and the LEDs' spread (1.7-2.3 V), nor "
         "over either alone: see Driver (Alt+V)"},
        {"neither",
         {4.75, 5.25, 2, 2, 0},
         {5, 2, 0.02},
         0.0205,
         0.95,
         ESeries::E12,
         150,
         "no E12 resistor holds it even at a fixed 5 V with every LED at 2 V: see Driver (Alt+V)"},
        {"spread, the LED straight on its source",
         {3.3, 3.3, 3.1, 3.5, 0},
         {3.3, 3.3, 0.02},
         0.025,
         0.5,
         ESeries::E12,
         0,
         "no E12 resistor holds it over the LEDs' spread (3.1-3.5 V); with every LED at 3.3 V the circuit "
         "would hold: see Driver (Alt+V)"},
    };
    for (const auto &c : cases) {
        WorstCaseQuestion question{c.spread, c.limitAmps, 25, c.typed, c.lowestShare};
        question.spread.led = TypicalCurve(c.typed.ledVolts, c.typed.amps);
        const std::string verdict = ReportWorstCase(c.checkedOhms, c.series, question).verdict;
        const std::string end = c.verdictEnd;
        EXPECT_TRUE(verdict.size() >= end.size() && verdict.ends_with(end)) << c.cause << ": " << verdict;
    }
}

// A current no such LED takes is questioned beside every figure, even where
// the part the page would check is missing, and in the copied section.
TEST(WorstCaseReport, AsksWhetherMilliamperesWereMeant)
{
    // 20 A asks for 0.15 ohms, below the series: no part to check.
    const WorstCaseQuestion question{{5, 5, 1.8, 2.2, 0}, 0, 25, WorstCaseQuestion::Typed{5, 2, 20}};
    const WorstCaseReport report = ReportWorstCase(std::nullopt, ESeries::E12, question);
    EXPECT_EQ(report.problem, "No recommended part yet: calculate a resistance first.");
    EXPECT_EQ(report.currentQuestion, MilliampsQuestion(5, 2, 20, ESeries::E12));
    EXPECT_NE(WorstCaseSummary(question, report).find("Note: " + report.currentQuestion + "\n"),
              std::string::npos);
    // A 1 W LED's 350 mA is no question.
    const WorstCaseQuestion power{{12, 12, 3, 3.4, 0}, 0, 25, WorstCaseQuestion::Typed{12, 3.2, 0.35}};
    EXPECT_EQ(ReportWorstCase(27, ESeries::E12, power).currentQuestion, "");
}

// A typed voltage the chosen range does not hold is named, and no figure
// mixes the two.
TEST(WorstCaseReport, ATypedValueOutsideItsRangeIsNamedNotMixed)
{
    const DesignSpread car{11, 14.4, 1.8, 2.2, 0};
    WorstCaseQuestion question{car, 0, 25, WorstCaseQuestion::Typed{5, 2.1, 0.015}};
    WorstCaseReport report = ReportWorstCase(220, ESeries::E12, question);
    EXPECT_EQ(report.mismatch,
              "The typed source voltage, 5 V, lies outside the supply range 11-14.4 V: type it "
              "again within the range, or choose \"As typed\" under Worst case.");
    EXPECT_TRUE(report.checking.empty() && report.currentRange.empty() && report.verdict.empty());
    question.typed = WorstCaseQuestion::Typed{12, 3.2, 0.015};
    EXPECT_EQ(ReportWorstCase(220, ESeries::E12, question).mismatch,
              "The typed LED voltage, 3.2 V, lies outside the LED range 1.8-2.2 V: choose a colour whose "
              "range holds it "
              "(True green, Blue, White or Ultraviolet), or \"As typed\", under Worst case.");
    // Both outside: both named, and the colours that hold the LED's.
    question.typed = WorstCaseQuestion::Typed{5, 3.2, 0.015};
    EXPECT_EQ(
        ReportWorstCase(220, ESeries::E12, question).mismatch,
        "The typed source voltage, 5 V, lies outside the supply range 11-14.4 V, and the typed LED voltage, "
        "3.2 V, lies outside the LED range 1.8-2.2 V: type them again within their ranges, or choose \"As "
        "typed\" under Worst case (the LED voltage fits True green, Blue, White or Ultraviolet).");
    // The ends of a range hold, as the boxes write them.
    question.typed = WorstCaseQuestion::Typed{14.4, 1.8, 0.015};
    EXPECT_TRUE(ReportWorstCase(220, ESeries::E12, question).mismatch.empty());
    question.typed = WorstCaseQuestion::Typed{11.0000002, 2.2, 0.015};
    EXPECT_TRUE(ReportWorstCase(220, ESeries::E12, question).mismatch.empty());
}

TEST(WorstCaseReport, NoNanOrInfForAnyPresetSeriesOrTemperature)
{
    for (const SupplyPreset &preset : kSupplyPresets) {
        for (const ESeries series : kAllSeries) {
            for (const double celsius : {-55.0, 25.0, 112.5, 155.0}) {
                for (const double ohms : {1.0, 220.0, 10e6}) {
                    const WorstCaseQuestion question{
                        {preset.lowVolts, preset.highVolts, 1.8, 3.4, 0.2}, 0.02, celsius, std::nullopt};
                    const std::string text =
                        WorstCaseSummary(question, ReportWorstCase(ohms, series, question));
                    EXPECT_EQ(text.find("nan"), std::string::npos) << text;
                    EXPECT_EQ(text.find("inf"), std::string::npos) << text;
                    EXPECT_EQ(text.find("e+"), std::string::npos) << text;
                    EXPECT_EQ(text.find("e-"), std::string::npos) << text;
                }
            }
        }
    }
}

TEST(WorstCaseReport, DeratedRatingAndDarkCornerInTheSummary)
{
    const WorstCaseQuestion question{{3.0, 4.2, 2.8, 3.4, 0}, 0.03, 112.5, std::nullopt};
    const std::string summary = WorstCaseSummary(question, ReportWorstCase(47, ESeries::E12, question));
    EXPECT_EQ(summary, "Worst case\n"
                       "Supply: 3-4.2 V\n"
                       "LED voltage: 2.8-3.4 V\n"
                       "Other drop: 0 V\n"
                       "Current limit: 30 mA\n"
                       "Ambient: 112.5 \u00B0C\n"
                       "Checking 47 \u03A9 (E12, \u00B110 %), the part recommended under Standard Parts\n"
                       "LED current: 0.0-33.1 mA\n"
                       "May not light: at the lowest supply and highest LED voltage nothing is left for the "
                       "resistor.\n"
                       "Resistor voltage: up to 1.4 V\n"
                       "Resistor power: up to 46.3 mW\n"
                       "Verdict: dark at the lowest supply (3 V), and over the 30 mA limit at the highest "
                       "supply (4.2 V): up to 33.1 mA; no E12 resistor holds it over the supply's range "
                       "(3-4.2 V); at a fixed 3.6 V the circuit would hold: see Driver (Alt+V)\n"
                       "Power rating: 1/4 W leaded (2x margin, derated to 50 % at 112.5 \u00B0C) over "
                       "3-4.2 V\n"
                       "Chip size: 1206 (1/4 W, 200 V)\n");
}

} // namespace
} // namespace ledcalc
