// The string planner and its words: the worked example on a car, the same
// LEDs planned from the typed values alone, values on either side of the
// nominal one, the smaller power rating before the longer strings, each
// reason a string is refused, a remainder that forces shorter strings,
// 10,000 LEDs, and no "nan", "inf" or exponent for any supply, colour and
// series. The questions carry the LED's curve, as the page's do.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "advice/cells/cells.h"
#include "advice/led_forward_voltages.h"
#include "advice/led_model.h"
#include "advice/led_strings.h"
#include "advice/led_strings_text.h"
#include "advice/milliamps_question.h"

namespace ledcalc {
namespace {

// Ten red LEDs (1.8-2.2 V, typed 2 V) at 15 mA on a "12 V" car (11.0-14.4 V),
// E12, a 20 mA limit, half the current at the worst corner.
StringsQuestion CarQuestion()
{
    StringsQuestion question;
    question.ledCount = 10;
    question.supplyVolts = 12;
    question.ledVolts = 2;
    question.amps = 0.015;
    question.series = ESeries::E12;
    question.worst = {
        {11.0, 14.4, 1.8, 2.2, 0, TypicalCurve(2, 0.015)}, 0.020, 25, WorstCaseQuestion::Typed{12, 2, 0.015}};
    question.worst.lowestShare = 0.5;
    return question;
}

// The same LEDs with nothing but the typed values and no limit.
StringsQuestion TypedQuestion()
{
    StringsQuestion question = CarQuestion();
    question.worst = {
        {12, 12, 2, 2, 0, TypicalCurve(2, 0.015)}, 0, 25, WorstCaseQuestion::Typed{12, 2, 0.015}};
    return question;
}

// The string's current from the model itself: the typed supply less
// leds x its voltage along the string's curve, over the resistance.
double StringAmps(double supplyVolts, double ohms, int leds, double oneLedVolts)
{
    return LoopAmps(supplyVolts, ohms, leds * oneLedVolts, InSeries(TypicalCurve(2, 0.015), leds));
}

// Strings of three hold on 560 ohm, above the nominal 470 ohm, which would
// pass the limit; the one left over takes 820 ohm for the same reason.
TEST(PlanStrings, WorkedExampleOnACar)
{
    const StringsPlan plan = PlanStrings(CarQuestion());
    ASSERT_EQ(plan.strings.size(), 2U);
    const LedString &string = plan.strings.front();
    EXPECT_EQ(string.leds, 3);
    EXPECT_EQ(string.count, 3);
    EXPECT_EQ(string.ohms, 560);
    EXPECT_NEAR(string.amps, StringAmps(12, 560, 3, 2), 1e-15);
    EXPECT_NEAR(string.worst.lowAmps, StringAmps(11, 560 * 1.1, 3, 2.2), 1e-15);
    EXPECT_NEAR(string.worst.highAmps, StringAmps(14.4, 560 * 0.9, 3, 1.8), 1e-15);
    const LedString &shorter = plan.strings.back();
    EXPECT_EQ(shorter.leds, 1);
    EXPECT_EQ(shorter.count, 1);
    EXPECT_EQ(shorter.ohms, 820);
    EXPECT_NEAR(shorter.amps, StringAmps(12, 820, 1, 2), 1e-15);
    EXPECT_EQ(plan.longerRefused, StringRefusal::TooDim);
    EXPECT_EQ(plan.rating, 0.5);
    EXPECT_NEAR(plan.totalAmps, 3 * string.amps + shorter.amps, 1e-15);
    EXPECT_NEAR(plan.highestTotalAmps, 3 * string.worst.highAmps + shorter.worst.highAmps, 1e-15);
    EXPECT_NEAR(plan.supplyWatts, 12 * plan.totalAmps, 1e-15);
    const LedCurve one = TypicalCurve(2, 0.015);
    EXPECT_NEAR(plan.ledWatts,
                3 * LedVoltsAt(6, InSeries(one, 3), string.amps) * string.amps +
                    LedVoltsAt(2, one, shorter.amps) * shorter.amps,
                1e-15);
    EXPECT_NEAR(plan.efficiency, plan.ledWatts / plan.supplyWatts, 1e-15);

    const StringsReport report = ReportStrings(CarQuestion());
    EXPECT_EQ(report.problem, "");
    EXPECT_EQ(report.arrangement,
              "3 strings of 3 LEDs and 1 string of 1 LED, each with its own resistor (4 resistors)");
    ASSERT_EQ(report.kinds.size(), 2U);
    const StringKindReport &kind = report.kinds.front();
    EXPECT_EQ(kind.title, "3 strings of 3 LEDs");
    EXPECT_EQ(kind.bands, "green, blue, brown, silver");
    EXPECT_EQ(kind.smdCode, "561");
    EXPECT_EQ(kind.current, "11 mA");
    EXPECT_EQ(kind.currentRange, "7.6-17.7 mA");
    EXPECT_EQ(kind.resistorVolts, "up to 8.91 V");
    EXPECT_EQ(kind.resistorWatts, "up to 158 mW");
    EXPECT_EQ(kind.rating, "1/2 W leaded (2x margin at 25 \u00B0C)");
    EXPECT_EQ(kind.chip, "1210 (1/2 W, 200 V)");
    EXPECT_EQ(report.kinds.back().currentRange, "9.8-17.0 mA");
    EXPECT_EQ(report.whyNotLonger,
              "4 in a string: even 390 \u03A9, the smallest E12 value within the 20 mA limit, would leave "
              "6.2 mA at the lowest supply, under 7.5 mA (half of 15 mA)");
    EXPECT_EQ(report.supplyCurrent, "45.1 mA (70.1 mA at the highest corner)");
    EXPECT_EQ(report.supplyPower, "0.542 W");
    EXPECT_EQ(report.ledPower, "0.217 W");
    EXPECT_EQ(report.resistorPower, "0.325 W");
    EXPECT_EQ(report.efficiency, "40 %");
    EXPECT_EQ(report.verdict,
              "7.6-17.7 mA, within the 20 mA limit and above the lowest acceptable 7.5 mA; the plan holds");
    const std::string summary = StringsSummary(CarQuestion(), report);
    EXPECT_EQ(summary.rfind("LED strings\nLEDs: 10\n", 0), 0U);
    EXPECT_NE(summary.find("Arrangement: " + report.arrangement + "\n"), std::string::npos);
}

TEST(PlanStrings, TypedValuesAloneGiveLongerStrings)
{
    const StringsPlan plan = PlanStrings(TypedQuestion());
    ASSERT_EQ(plan.strings.size(), 1U);
    EXPECT_EQ(plan.strings.front().leds, 5);
    EXPECT_EQ(plan.strings.front().count, 2);
    EXPECT_EQ(plan.strings.front().ohms, 150);
    EXPECT_EQ(plan.longerRefused, StringRefusal::NoDrop);
    const StringsReport report = ReportStrings(TypedQuestion());
    EXPECT_EQ(report.kinds.front().current, "13.8 mA");
    EXPECT_EQ(report.kinds.front().currentRange, "12.9-14.9 mA");
    EXPECT_EQ(report.whyNotLonger, "6 in a string: 6 \u00D7 2 V leave nothing for the resistor at 12 V");
}

// Without a limit the planner keeps every string under half again the
// wanted current, and the verdict sets the range against the wanted one.
TEST(PlanStrings, WithoutALimitTheStringsStayNearTheWantedCurrent)
{
    StringsQuestion question = CarQuestion();
    question.worst.limitAmps = 0;
    EXPECT_EQ(ReportStrings(question).verdict,
              "10.9-21.2 mA, from 28 % under to 41 % over the wanted 15 mA; the plan holds");
    // White LEDs on the car, a tenth of the current accepted at the worst
    // corner: strings of three on 220 ohm reach 29.1 mA, under the 30 mA
    // that would ask for the limit.
    question.ledVolts = 3.2;
    question.amps = 0.020;
    question.worst.spread = {11.0, 14.4, 2.8, 3.4, 0, TypicalCurve(3.2, 0.020)};
    question.worst.typed = WorstCaseQuestion::Typed{12, 3.2, 0.020};
    question.worst.lowestShare = 0.1;
    const StringsReport report = ReportStrings(question);
    EXPECT_EQ(report.arrangement, "3 strings of 3 LEDs and 1 string of 1 LED, each with its own resistor "
                                  "(4 resistors)");
    EXPECT_EQ(report.verdict, "5.7-29.1 mA, from 71 % under to 45 % over the wanted 20 mA; the plan holds");
}

// Among the lengths that work, the plan takes the one whose strings all
// hold on the smallest rating, then the longest: strings of two on the car
// without a limit, as three would leave a lone LED on a 1 W part.
TEST(PlanStrings, TheSmallerRatingBeforeTheLongerStrings)
{
    StringsQuestion question = CarQuestion();
    question.worst.limitAmps = 0;
    const StringsPlan plan = PlanStrings(question);
    ASSERT_EQ(plan.strings.size(), 1U);
    EXPECT_EQ(plan.strings.front().leds, 2);
    EXPECT_EQ(plan.strings.front().ohms, 560);
    EXPECT_EQ(plan.rating, 0.5);
    EXPECT_EQ(plan.longerRefused, StringRefusal::LargerRating);
    EXPECT_EQ(TryString(question, 3).refusal, StringRefusal::None);
    EXPECT_EQ(RatingWithMargin(TryString(question, 1).worst.highResistorWatts, 25), 1);
    EXPECT_EQ(
        ReportStrings(question).whyNotLonger,
        "3 in a string would leave a string of 1 whose resistor takes up to 257 mW and needs 1 W leaded (2x "
        "margin at 25 \u00B0C), where these strings all hold on 1/2 W leaded");
}

// Questions as the pages ask them, each read for its plan's key words: a
// single LED on a 9 V battery, where the value at or above the nominal
// 467 ohm leaves too little and a smaller one holds (as the worst-case page
// proposes); seven LEDs on one string from 24 V with a limit; and thirty red
// LEDs from 24 V, where strings of seven would leave a string of two on a
// 2 W part and strings of eight with one of six all hold on 1 W.
TEST(PlanStrings, PlansThatHoldOnTheModel)
{
    const auto asked = [](int leds, double supplyVolts, double ledVolts, double amps, DesignSpread spread,
                          double limitAmps) {
        StringsQuestion question;
        question.ledCount = leds;
        question.supplyVolts = supplyVolts;
        question.ledVolts = ledVolts;
        question.amps = amps;
        spread.led = TypicalCurve(ledVolts, amps);
        question.worst = {spread, limitAmps, 25, WorstCaseQuestion::Typed{supplyVolts, ledVolts, amps}};
        question.worst.lowestShare = 0.5;
        return question;
    };
    // The 9 V battery's own resistance, spent and fresh, as the page gives it.
    DesignSpread nineVolt{6.0, 9.6, 1.8, 2.2, 0};
    nineVolt.sourceLowOhms = 4.5;
    nineVolt.sourceHighOhms = 1.7;
    const struct {
        const char *what;
        StringsQuestion question;
        const char *arrangement;
        std::vector<std::string> ranges; // each kind's currents at the corners
        const char *rating;              // every kind's
        const char *verdict;
        const char *whyNotLonger;
    } cases[] = {
        {"one LED on a 9 V battery",
         asked(1, 9, 2, 0.015, nineVolt, 0),
         "1 string of 1 LED with its own 390 \u03A9 resistor (1 resistor)",
         {"8.9-21.9 mA"},
         "1/2 W leaded (2x margin at 25 \u00B0C)",
         "8.9-21.9 mA, from 40 % under to 46 % over the wanted 15 mA; the plan holds",
         ""},
        {"seven LEDs from 24 V",
         asked(7, 24, 2.1, 0.010, {21.6, 26.4, 1.9, 2.3, 0}, 0.025),
         "1 string of 7 LEDs with its own 1 k\u03A9 resistor (1 resistor)",
         {"5.5-14.0 mA"},
         "1/2 W leaded (2x margin at 25 \u00B0C)",
         "5.5-14.0 mA, within the 25 mA limit and above the lowest acceptable 5 mA; the plan holds",
         ""},
        {"thirty red LEDs from 24 V",
         asked(30, 24, 2, 0.020, {22.8, 25.2, 1.8, 2.2, 0}, 0.025),
         "3 strings of 8 LEDs and 1 string of 6 LEDs, each with its own resistor (4 resistors)",
         {"11.3-24.8 mA", "13.3-23.3 mA"},
         "1 W leaded (2x margin at 25 \u00B0C)",
         "11.3-24.8 mA, within the 25 mA limit and above the lowest acceptable 10 mA; the plan holds",
         "9 in a string: even 390 \u03A9, the smallest E12 value within the 25 mA limit, would leave 9.17 mA "
         "at the lowest supply, under 10 mA (half of 20 mA)"},
    };
    for (const auto &c : cases) {
        const StringsReport report = ReportStrings(c.question);
        EXPECT_EQ(report.problem, "") << c.what;
        EXPECT_EQ(report.arrangement, c.arrangement) << c.what;
        ASSERT_EQ(report.kinds.size(), c.ranges.size()) << c.what;
        for (std::size_t kind = 0; kind < c.ranges.size(); ++kind) {
            EXPECT_EQ(report.kinds[kind].currentRange, c.ranges[kind]) << c.what;
            EXPECT_EQ(report.kinds[kind].rating, c.rating) << c.what;
        }
        EXPECT_EQ(report.verdict, c.verdict) << c.what;
        EXPECT_EQ(report.whyNotLonger, c.whyNotLonger) << c.what;
    }
    // On the battery, the value at or above the nominal one leaves too
    // little at the spent end.
    EXPECT_LT(WorstCaseWith(470, ESeries::E12, cases[0].question.worst.spread).lowAmps, 0.0075);
    // What the thirty were not planned as: strings of seven hold, but the
    // two left over would need 2 W.
    const StringsQuestion thirty = cases[2].question;
    EXPECT_EQ(TryString(thirty, 7).refusal, StringRefusal::None);
    EXPECT_EQ(RatingWithMargin(TryString(thirty, 2).worst.highResistorWatts, 25), 2);
}

// Thirty red LEDs from 24 V at 20 mA, planned once for LEDs all at the
// typed 2 V and once with the spread of one batch (1.8-2.2 V): strings of
// ten either way, but without the spread strings of eleven would hold too
// (they leave a string of eight on a larger part), while with it they
// would leave too little current at some corner.
TEST(PlanStrings, ThirtyLedsOn24VWithAndWithoutTheirSpread)
{
    const struct {
        const char *what = "";
        double spreadVolts = 0;
        const char *arrangement = "";
        const char *verdict = "";
        const char *whyNotLonger = "";
    } cases[] = {
        {"without a spread", 0,
         "3 strings of 10 LEDs, each with its own 220 \u03A9 resistor (3 resistors), planned for LEDs all at "
         "exactly 2 V (no spread between LEDs)",
         "17.4-20.1 mA, from 13 % under to 1 % over the wanted 20 mA; the plan holds",
         "11 in a string would leave a string of 8 whose resistor takes up to 154 mW and needs 1/2 W leaded "
         "(2x "
         "margin at 25 \u00B0C), where these strings all hold on 1/4 W leaded"},
        {"with the typical spread", 0.2,
         "3 strings of 10 LEDs, each with its own 220 \u03A9 resistor (3 resistors)",
         "11.5-27.3 mA, from 42 % under to 37 % over the wanted 20 mA; the plan holds",
         "11 in a string: even 150 \u03A9, the smallest E12 value within 30 mA (50 % over the wanted 20 mA), "
         "would leave 7.26 mA at the lowest supply, under 10 mA (half of 20 mA)"},
    };
    for (const auto &c : cases) {
        StringsQuestion question;
        question.ledCount = 30;
        question.supplyVolts = 24;
        question.ledVolts = 2;
        question.amps = 0.020;
        question.worst = {{24, 24, 2 - c.spreadVolts, 2 + c.spreadVolts, 0, TypicalCurve(2, 0.020)},
                          0,
                          25,
                          WorstCaseQuestion::Typed{24, 2, 0.020}};
        const StringsReport report = ReportStrings(question);
        EXPECT_EQ(report.arrangement, c.arrangement) << c.what;
        EXPECT_EQ(report.verdict, c.verdict) << c.what;
        EXPECT_EQ(report.whyNotLonger, c.whyNotLonger) << c.what;
    }
}

TEST(PlanStrings, EachRefusalOfOneLedLeavesNoPlan)
{
    struct Case {
        const char *what;
        StringsQuestion question;
        StringRefusal refusal;
        const char *problem;
    };
    std::vector<Case> cases;
    StringsQuestion question = TypedQuestion();
    question.supplyVolts = 1.9;
    question.worst.spread.supplyLowVolts = question.worst.spread.supplyHighVolts = 1.9;
    cases.push_back(
        {"no drop", question, StringRefusal::NoDrop,
         "Not even one LED can be lit. 1 in a string: 1 \u00D7 2 V leave nothing for the resistor "
         "at 1.9 V. See Driver (Alt+V) for other ways to drive it."});
    question = TypedQuestion();
    question.amps = 1e-9;
    question.worst.spread.led = TypicalCurve(2, 1e-9);
    cases.push_back(
        {"no part", question, StringRefusal::NoPart,
         "Not even one LED can be lit. 1 in a string: it would need 10 G\u03A9, above 10 M\u03A9, "
         "the top of the series, where 10 M\u03A9 takes up to 76.8 nA at the highest supply, over "
         "1.5 nA (50 % over the wanted 1 nA)."});
    question = CarQuestion();
    question.worst.limitAmps = 1e-9;
    cases.push_back(
        {"over the limit", question, StringRefusal::OverLimit,
         "Not even one LED can be lit. 1 in a string: no E12 value up to 10 M\u03A9 keeps it within "
         "the 1 nA limit. See Driver (Alt+V) for other ways to drive it."});
    question = CarQuestion();
    question.worst.spread.supplyLowVolts = 1.5;
    cases.push_back(
        {"dark at the lowest supply", question, StringRefusal::TooDim,
         "Not even one LED can be lit. 1 in a string: at the lowest supply, 1.5 V, 1 \u00D7 2.2 V "
         "leave nothing for the resistor. See Driver (Alt+V) for other ways to drive it."});
    // A supply barely above the LEDs: on the highest LED voltage even the
    // smallest value, still within the cap at the highest supply, leaves
    // too little.
    question = TypedQuestion();
    question.supplyVolts = 2.1;
    question.worst.spread = {2.05, 2.1, 2.0, 2.2, 0, TypicalCurve(2, 0.015)};
    question.worst.typed = WorstCaseQuestion::Typed{2.1, 2, 0.015};
    cases.push_back({"dim on every value", question, StringRefusal::TooDim,
                     "Not even one LED can be lit. 1 in a string: even 1 \u03A9 would leave 3.99 mA at the "
                     "lowest supply, under 7.5 mA (half of 15 mA). See Driver (Alt+V) for other ways to "
                     "drive it."});
    question = CarQuestion();
    question.worst.lowestShare = 1;
    cases.push_back(
        {"under the lowest share within the limit", question, StringRefusal::TooDim,
         "Not even one LED can be lit. 1 in a string: even 820 \u03A9, the smallest E12 value "
         "within the 20 mA limit, would leave 9.83 mA at the lowest supply, under 15 mA (100 % of "
         "15 mA). See Driver (Alt+V) for other ways to drive it."});
    for (const Case &c : cases) {
        const StringsPlan plan = PlanStrings(c.question);
        EXPECT_TRUE(plan.strings.empty()) << c.what;
        EXPECT_EQ(plan.longerRefused, c.refusal) << c.what;
        EXPECT_EQ(plan.efficiency, 0) << c.what;
        EXPECT_EQ(ReportStrings(c.question).problem, c.problem) << c.what;
    }
}

TEST(PlanStrings, ARefusedRemainderMakesTheStringsShorter)
{
    // At 0.4 uA, 3 LEDs would need 15 Mohm, and 10 Mohm would pass the cap;
    // 4 and 5 fit. Eight LEDs as 5 + 3 would leave a string of 3 without a
    // part, so they go as 4 + 4.
    StringsQuestion question = TypedQuestion();
    question.amps = 4e-7;
    question.worst.spread.led = TypicalCurve(2, 4e-7);
    question.ledCount = 8;
    const StringsPlan plan = PlanStrings(question);
    ASSERT_EQ(plan.strings.size(), 1U);
    EXPECT_EQ(plan.strings.front().leds, 4);
    EXPECT_EQ(plan.strings.front().count, 2);
    EXPECT_EQ(plan.longerRefused, StringRefusal::NoPart);
    EXPECT_EQ(ReportStrings(question).whyNotLonger,
              "5 in a string would leave a string of 3, and 3 in a string: it would need 15 M\u03A9, above "
              "10 M\u03A9, the top of the series, where 10 M\u03A9 takes up to 635 nA at the highest supply, "
              "over 600 nA (50 % over the wanted 400 nA)");

    // Seven as 4 + 3: a shorter string of its own, as 5 + 2 would put the
    // two on a larger part.
    question = TypedQuestion();
    question.ledCount = 7;
    const StringsReport report = ReportStrings(question);
    ASSERT_EQ(report.kinds.size(), 2U);
    // Every LED at exactly the typed 2 V: the plan says so.
    EXPECT_EQ(report.arrangement,
              "1 string of 4 LEDs and 1 string of 3 LEDs, each with its own resistor "
              "(2 resistors), planned for LEDs all at exactly 2 V (no spread between LEDs)");
    EXPECT_EQ(report.kinds.back().resistor, "470 \u03A9");
}

// 15 typed for 15 mA: the plan answers 15 A, and the report asks about it
// beside whatever message the plan leaves, and in the copied section.
TEST(PlanStrings, AsksWhetherMilliamperesWereMeant)
{
    StringsQuestion question = TypedQuestion();
    question.amps = 15;
    question.worst.typed = WorstCaseQuestion::Typed{12, 2, 15};
    const StringsReport report = ReportStrings(question);
    EXPECT_EQ(report.currentQuestion, MilliampsQuestion(12, 2, 15, ESeries::E12));
    EXPECT_NE(report.currentQuestion.find("did you mean 15 mA (0.015 A)?"), std::string::npos);
    EXPECT_NE(StringsSummary(question, report).find("Note: " + report.currentQuestion + "\n"),
              std::string::npos);
    EXPECT_EQ(ReportStrings(CarQuestion()).currentQuestion, "");
}

TEST(PlanStrings, TenThousandLeds)
{
    StringsQuestion question = CarQuestion();
    question.ledCount = kMostLeds;
    StringsPlan plan = PlanStrings(question);
    ASSERT_EQ(plan.strings.size(), 2U);
    EXPECT_EQ(plan.strings.front().count, 3333);
    EXPECT_NEAR(plan.totalAmps, 3333 * StringAmps(12, 560, 3, 2) + StringAmps(12, 820, 1, 2), 1e-12);

    // LEDs so small that every length up to all of them is tried.
    question = TypedQuestion();
    question.ledCount = kMostLeds;
    question.ledVolts = 0.001;
    question.worst.spread.ledLowVolts = 0.001;
    question.worst.spread.ledHighVolts = 0.001;
    question.worst.spread.led = TypicalCurve(0.001, 0.015);
    plan = PlanStrings(question);
    ASSERT_EQ(plan.strings.size(), 1U);
    EXPECT_EQ(plan.strings.front().leds, kMostLeds);
    EXPECT_EQ(plan.longerRefused, StringRefusal::None);
    EXPECT_EQ(ReportStrings(question).whyNotLonger, "");
}

TEST(PlanStrings, QuestionsThatCannotBePlanned)
{
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        void (*change)(StringsQuestion &);
        const char *problem;
    };
    const Case cases[] = {
        {"no calculation", [](StringsQuestion &q) { q.amps = 0; },
         "No calculation yet: calculate a resistance first."},
        {"no LED voltage", [](StringsQuestion &q) { q.ledVolts = 0; },
         "No calculation yet: calculate a resistance first."},
        {"no LEDs", [](StringsQuestion &q) { q.ledCount = 0; },
         "The number of LEDs must be from 1 to 10000."},
        {"too many LEDs", [](StringsQuestion &q) { q.ledCount = kMostLeds + 1; },
         "The number of LEDs must be from 1 to 10000."},
        {"supply range upside down", [](StringsQuestion &q) { q.worst.spread.supplyLowVolts = 15; },
         "The lowest supply voltage is above the highest."},
        {"LED range upside down", [](StringsQuestion &q) { q.worst.spread.ledLowVolts = 3; },
         "The lowest LED voltage is above the highest."},
        {"not a number", [](StringsQuestion &q) { q.worst.ambientCelsius = kNan; },
         "Every input must be a number."},
        {"a source resistance not a number", [](StringsQuestion &q) { q.worst.spread.sourceLowOhms = kNan; },
         "Every input must be a number."},
        {"a curve below 0", [](StringsQuestion &q) { q.worst.spread.led.seriesOhms = -1; },
         "The LED's curve and the source's resistance must not be below 0."},
    };
    for (const Case &c : cases) {
        StringsQuestion question = CarQuestion();
        c.change(question);
        const StringsPlan plan = PlanStrings(question);
        EXPECT_TRUE(plan.strings.empty()) << c.what;
        EXPECT_EQ(plan.longerRefused, StringRefusal::None) << c.what;
        EXPECT_EQ(ReportStrings(question).problem, c.problem) << c.what;
    }
}

// "nan", "inf", or a digit followed by an exponent: "1e-05", "2E+3".
bool Unreadable(const std::string &text)
{
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
        return true;
    }
    for (std::size_t at = 1; at + 1 < text.size(); ++at) {
        const char after = text[at + 1];
        if ((text[at] == 'e' || text[at] == 'E') &&
            std::isdigit(static_cast<unsigned char>(text[at - 1])) != 0 &&
            (after == '-' || after == '+' || std::isdigit(static_cast<unsigned char>(after)) != 0)) {
            return true;
        }
    }
    return false;
}

TEST(PlanStrings, NoNanInfOrExponentForAnySupplyColourAndSeries)
{
    for (const SupplyPreset &supply : kSupplyPresets) {
        for (const ForwardVoltageRange &colour : kTypicalForwardVoltages) {
            for (const ESeries series : kAllSeries) {
                StringsQuestion question = CarQuestion();
                question.ledCount = 13;
                question.supplyVolts = (supply.lowVolts + supply.highVolts) / 2;
                question.ledVolts = (colour.lowVolts + colour.highVolts) / 2;
                question.series = series;
                question.worst.spread = {supply.lowVolts,
                                         supply.highVolts,
                                         colour.lowVolts,
                                         colour.highVolts,
                                         0,
                                         TypicalCurve(question.ledVolts, question.amps)};
                const StringsReport report = ReportStrings(question);
                const std::string text = StringsSummary(question, report) + report.pictureDescription;
                EXPECT_FALSE(Unreadable(text)) << supply.name << " " << colour.colour << "\n" << text;
            }
        }
    }
}

} // namespace
} // namespace ledcalc
