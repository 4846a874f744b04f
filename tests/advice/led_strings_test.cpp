// The string planner and its words: the worked example on a car, the same
// LEDs planned from the typed values alone, each reason a string is
// refused, a remainder that forces shorter strings, 10,000 LEDs, and no
// "nan", "inf" or exponent for any supply, colour and series.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>

#include "advice/led_forward_voltages.h"
#include "advice/led_strings.h"
#include "advice/led_strings_text.h"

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
    question.worst = {{11.0, 14.4, 1.8, 2.2, 0}, 0.020, 25, WorstCaseQuestion::Typed{12, 2, 0.015}};
    question.worst.lowestShare = 0.5;
    return question;
}

// The same LEDs with nothing but the typed values and no limit.
StringsQuestion TypedQuestion()
{
    StringsQuestion question = CarQuestion();
    question.worst = {{12, 12, 2, 2, 0}, 0, 25, WorstCaseQuestion::Typed{12, 2, 0.015}};
    return question;
}

TEST(PlanStrings, WorkedExampleOnACar)
{
    const StringsPlan plan = PlanStrings(CarQuestion());
    ASSERT_EQ(plan.strings.size(), 1U);
    const LedString &string = plan.strings.front();
    EXPECT_EQ(string.leds, 2);
    EXPECT_EQ(string.count, 5);
    EXPECT_EQ(string.ohms, 680);
    EXPECT_NEAR(string.amps, 8.0 / 680, 1e-12);
    EXPECT_NEAR(string.worst.lowAmps, 6.6 / 748, 1e-12);
    EXPECT_NEAR(string.worst.highAmps, 10.8 / 612, 1e-12);
    EXPECT_EQ(plan.longerRefused, StringRefusal::TooDim);
    EXPECT_NEAR(plan.totalAmps, 5 * 8.0 / 680, 1e-12);
    EXPECT_NEAR(plan.highestTotalAmps, 5 * 10.8 / 612, 1e-12);
    EXPECT_NEAR(plan.supplyWatts, 12 * 5 * 8.0 / 680, 1e-12);
    EXPECT_NEAR(plan.ledWatts, 10 * 2 * 8.0 / 680, 1e-12);
    EXPECT_NEAR(plan.efficiency, 1.0 / 3, 1e-12);

    const StringsReport report = ReportStrings(CarQuestion());
    EXPECT_EQ(report.problem, "");
    EXPECT_EQ(report.arrangement, "5 strings of 2 LEDs, each with its own 680 \u03A9 resistor (5 resistors)");
    ASSERT_EQ(report.kinds.size(), 1U);
    const StringKindReport &kind = report.kinds.front();
    EXPECT_EQ(kind.title, "5 strings of 2 LEDs");
    EXPECT_EQ(kind.bands, "blue, grey, brown, silver");
    EXPECT_EQ(kind.smdCode, "681");
    EXPECT_EQ(kind.current, "11.8 mA");
    EXPECT_EQ(kind.currentRange, "8.8-17.6 mA");
    EXPECT_EQ(kind.resistorVolts, "up to 10.8 V");
    EXPECT_EQ(kind.resistorWatts, "up to 191 mW");
    EXPECT_EQ(kind.rating, "1/2 W (2x margin at 25 \u00B0C)");
    EXPECT_EQ(kind.chip, "1210 (1/2 W, 200 V)");
    EXPECT_EQ(report.whyNotLonger,
              "3 in a string: even 560 \u03A9 would leave 7.14 mA at the lowest supply, under 7.5 mA "
              "(half of 15 mA)");
    EXPECT_EQ(report.supplyCurrent, "58.8 mA (88.2 mA at the highest corner)");
    EXPECT_EQ(report.supplyPower, "0.706 W");
    EXPECT_EQ(report.ledPower, "0.235 W");
    EXPECT_EQ(report.resistorPower, "0.471 W");
    EXPECT_EQ(report.efficiency, "33.3 %");
    EXPECT_EQ(report.verdict,
              "8.8-17.6 mA, within the 20 mA limit and above the lowest acceptable 7.5 mA; the plan holds");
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
    EXPECT_EQ(report.kinds.front().current, "13.3 mA");
    EXPECT_EQ(report.kinds.front().currentRange, "12.1-14.8 mA");
    EXPECT_EQ(report.whyNotLonger, "6 in a string: 6 \u00D7 2 V leave nothing for the resistor at 12 V");
}

// The planner keeps every string above the lowest acceptable current and
// within a typed limit; without a limit its verdict says how far over the
// wanted current the strings go, and asks for the limit where that is far.
TEST(PlanStrings, TheVerdictSaysHowFarOverWithoutALimit)
{
    StringsQuestion question = CarQuestion();
    question.worst.limitAmps = 0;
    EXPECT_EQ(ReportStrings(question).verdict,
              "8.5-21.3 mA, from 43 % under to 42 % over the wanted 15 mA; the plan holds");
    // White LEDs on the car, a tenth of the current accepted at the worst
    // corner: strings of three reach almost three times the wanted current.
    question.ledVolts = 3.2;
    question.amps = 0.020;
    question.worst.spread = {11.0, 14.4, 2.8, 3.4, 0};
    question.worst.typed = WorstCaseQuestion::Typed{12, 3.2, 0.020};
    question.worst.lowestShare = 0.1;
    const StringsReport report = ReportStrings(question);
    EXPECT_EQ(report.arrangement, "3 strings of 3 LEDs and 1 string of 1 LED, each with its own resistor "
                                  "(4 resistors)");
    EXPECT_EQ(report.verdict, "the strings of 3 LEDs take up to 55.6 mA at 14.4 V, 178 % over the wanted "
                              "20 mA: type the LED's maximum current as the limit under Worst case");
}

// Thirty red LEDs from 24 V at 20 mA: planned for LEDs all at the typed
// 2 V, strings of eleven, which LEDs of one batch (1.8-2.2 V) would leave
// anywhere from dark to twice the current; with their spread, strings of
// nine that keep every LED between half and half again the wanted current.
TEST(PlanStrings, ThirtyLedsOn24VWithAndWithoutTheirSpread)
{
    const struct {
        const char *what = "";
        double spreadVolts = 0;
        const char *arrangement = "";
        const char *verdict = "";
    } cases[] = {
        {"without a spread", 0,
         "2 strings of 11 LEDs and 1 string of 8 LEDs, each with its own resistor (3 resistors), planned for "
         "LEDs "
         "all at exactly 2 V (no spread between LEDs)",
         "15.5-22.2 mA, from 23 % under to 11 % over the wanted 20 mA; the plan holds"},
        {"with the typical spread", 0.2,
         "3 strings of 9 LEDs and 1 string of 3 LEDs, each with its own resistor (4 resistors)",
         "11.6-26.3 mA, from 42 % under to 31 % over the wanted 20 mA; the plan holds"},
    };
    for (const auto &c : cases) {
        StringsQuestion question;
        question.ledCount = 30;
        question.supplyVolts = 24;
        question.ledVolts = 2;
        question.amps = 0.020;
        question.worst = {
            {24, 24, 2 - c.spreadVolts, 2 + c.spreadVolts, 0}, 0, 25, WorstCaseQuestion::Typed{24, 2, 0.020}};
        const StringsReport report = ReportStrings(question);
        EXPECT_EQ(report.arrangement, c.arrangement) << c.what;
        EXPECT_EQ(report.verdict, c.verdict) << c.what;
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
    cases.push_back(
        {"no part", question, StringRefusal::NoPart,
         "Not even one LED can be lit. 1 in a string: it would need 10 G\u03A9, above 10 M\u03A9, "
         "the top of the series."});
    question = CarQuestion();
    question.worst.limitAmps = 1e-9;
    cases.push_back(
        {"over the limit", question, StringRefusal::OverLimit,
         "Not even one LED can be lit. 1 in a string: no E12 value up to 10 M\u03A9 keeps it within "
         "the 1 nA limit. See Driver (Alt+V) for other ways to drive it."});
    question = CarQuestion();
    question.worst.spread.supplyLowVolts = 2.2;
    cases.push_back(
        {"dark at the lowest supply", question, StringRefusal::TooDim,
         "Not even one LED can be lit. 1 in a string: at the lowest supply, 2.2 V, 1 \u00D7 2.2 V "
         "leave nothing for the resistor. See Driver (Alt+V) for other ways to drive it."});
    question = TypedQuestion();
    question.worst.lowestShare = 1;
    cases.push_back({"under the lowest share", question, StringRefusal::TooDim,
                     "Not even one LED can be lit. 1 in a string: even 680 \u03A9 would leave 13.4 mA at the "
                     "lowest supply, under 15 mA (100 % of 15 mA). See Driver (Alt+V) for other ways to "
                     "drive it."});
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
    // At 0.5 uA, 3 LEDs would need 12 Mohm; 4 and 5 fit. Eight LEDs as 5 + 3
    // would leave a string of 3 without a part, so they go as 4 + 4.
    StringsQuestion question = TypedQuestion();
    question.amps = 5e-7;
    question.ledCount = 8;
    const StringsPlan plan = PlanStrings(question);
    ASSERT_EQ(plan.strings.size(), 1U);
    EXPECT_EQ(plan.strings.front().leds, 4);
    EXPECT_EQ(plan.strings.front().count, 2);
    EXPECT_EQ(plan.longerRefused, StringRefusal::NoPart);
    EXPECT_EQ(ReportStrings(question).whyNotLonger,
              "5 in a string would leave a string of 3, and 3 in a string: it would need 12 M\u03A9, above "
              "10 M\u03A9, the top of the series");

    // Seven as 5 + 2: a shorter string of its own.
    question.amps = 0.015;
    question.ledCount = 7;
    const StringsReport report = ReportStrings(question);
    ASSERT_EQ(report.kinds.size(), 2U);
    // Every LED at exactly the typed 2 V: the plan says so.
    EXPECT_EQ(report.arrangement,
              "1 string of 5 LEDs and 1 string of 2 LEDs, each with its own resistor "
              "(2 resistors), planned for LEDs all at exactly 2 V (no spread between LEDs)");
    EXPECT_EQ(report.kinds.back().resistor, "560 \u03A9");
}

TEST(PlanStrings, TenThousandLeds)
{
    StringsQuestion question = CarQuestion();
    question.ledCount = kMostLeds;
    StringsPlan plan = PlanStrings(question);
    ASSERT_EQ(plan.strings.size(), 1U);
    EXPECT_EQ(plan.strings.front().count, 5000);
    EXPECT_NEAR(plan.totalAmps, 5000 * 8.0 / 680, 1e-9);

    // LEDs so small that every length up to all of them is tried.
    question = TypedQuestion();
    question.ledCount = kMostLeds;
    question.ledVolts = 0.001;
    question.worst.spread.ledLowVolts = 0.001;
    question.worst.spread.ledHighVolts = 0.001;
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
                question.worst.spread = {supply.lowVolts, supply.highVolts, colour.lowVolts, colour.highVolts,
                                         0};
                const StringsReport report = ReportStrings(question);
                const std::string text = StringsSummary(question, report) + report.pictureDescription;
                EXPECT_FALSE(Unreadable(text)) << supply.name << " " << colour.colour << "\n" << text;
            }
        }
    }
}

} // namespace
} // namespace ledcalc
