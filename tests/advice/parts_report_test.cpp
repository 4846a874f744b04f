// The standard-parts page's report: every figure with its spoken form, and
// the summary built in the same call.
#include <gtest/gtest.h>

#include "advice/parts_report.h"
#include "advice/parts_text.h"

namespace ledcalc {
namespace {

// Runs ReportParts on hand-made results and compares the shown text, the spoken text and the
// summary that come back. Calculated builds such results for a 5 V source and a 2.1 V LED at 15
// mA; its callers vary the voltage drop, given both as text and as a number, and the resistance
// text. Other cases fill PartsResults directly to reach the ends of the series or a unit change.
PartsResults Calculated(const std::string &drop, double dropValue, const std::string &ohms)
{
    return {"5", "2.1", "0.015", drop, ohms, "0.0435", 5, 2.1, 0.015, dropValue};
}

TEST(ReportParts, ShowsAndSpeaksEveryFigureOfACalculation)
{
    const PartsReport report = ReportParts(Calculated("2.9", 2.9, "193"), ESeries::E12);
    EXPECT_EQ(report.result,
              (SpokenFigure{"193 \u03A9 calculated; use 220 \u03A9", "193 ohms calculated; use 220 ohms"}));
    EXPECT_EQ(report.recommended.shown, "220 \u03A9  (13.3 mA, 0.0388 W)");
    EXPECT_EQ(report.recommended.spoken, "220 ohms  (13.3 milliamperes, 0.0388 watts)");
    EXPECT_EQ(report.tolerance.spoken, "plus or minus 10 percent");
    EXPECT_EQ(report.rating.shown, "1/8 W leaded (2x margin, at the typed 5 V)");
    EXPECT_EQ(report.colours, (std::vector<std::string>{"red", "red", "brown", "silver"}));
    EXPECT_EQ(report.bands.shown, "red, red, brown, silver");
    EXPECT_EQ(report.smdCode.shown, "221");
    EXPECT_EQ(report.efficiency.shown, "42 %");
    EXPECT_EQ(report.hint.shown, "");
    EXPECT_EQ(report.recommendedOhms, 220);
    EXPECT_EQ(report.summary.rfind("LED series resistor\nSource voltage: 5 V\n", 0), 0U);
    EXPECT_NE(report.summary.find("Standard part (E12, \u00B110 %): 220 \u03A9, giving 13.3 mA\n"),
              std::string::npos);
}

// The computed value as computed: 1.8 V over 1 A is 1.8 ohms, which the
// resistance box shows as 2; the result line says 1.8, the value to use.
TEST(ReportParts, TheComputedValueAsComputed)
{
    EXPECT_EQ(ResultText("2", AdviseParts(1.8, 1, ESeries::E12)), "1.8 \u03A9 calculated; use 1.8 \u03A9");
    // 0.95 V at 0.95 mA: 1 kohm gives 950 uA, beside a range that reaches
    // 1.03 mA (the LED's curve takes up some of the tolerance): both in
    // milliamperes.
    const PartsReport report = ReportParts(
        PartsResults{"5", "4.05", "0.00095", "0.95", "1000", "0.0009", 5, 4.05, 0.00095, 0.95}, ESeries::E12);
    EXPECT_EQ(report.recommended.shown, "1 k\u03A9  (0.95 mA, 0.000902 W)");
    EXPECT_EQ(report.currentRange.shown, "0.88-1.03 mA (\u00B110 %)");
}

// 20 typed for 20 mA: the calculation answers 20 A, and the hint asks
// whether milliamperes were meant, with the part they would take.
TEST(ReportParts, AskWhetherAmperesFarOverAnyLedWereMilliamperes)
{
    const PartsReport report =
        ReportParts(PartsResults{"5", "2.1", "20", "2.9", "0", "58", 5, 2.1, 20, 2.9}, ESeries::E12);
    EXPECT_EQ(report.hint.shown, "20 A is more than any single LED takes (indicator LEDs 1-30 mA, power LEDs "
                                 "up to about 3 A): did you mean 20 mA (0.02 A)? That would take 150 \u03A9 "
                                 "(E12), giving 19.4 mA and 0.0563 W in the resistor.");
    EXPECT_NE(report.hint.spoken.find("did you mean 20 milliamperes (0.02 amperes)?"), std::string::npos)
        << report.hint.spoken;
    // The copied results ask it too, under the current they question.
    EXPECT_NE(report.summary.find("LED current: 20 A\nNote: " + report.hint.shown + "\n"), std::string::npos)
        << report.summary;
    // A power LED's ampere is no question.
    EXPECT_EQ(ReportParts(PartsResults{"5", "3.2", "1", "1.8", "2", "1.8", 5, 3.2, 1, 1.8}, ESeries::E12)
                  .hint.shown,
              "");
}

TEST(ReportParts, NoFigureBeforeAResultOrWithoutADrop)
{
    // Two ways to have no figure: no results at all, and results whose drop and resistance texts
    // are blank.
    for (const PartsReport &report :
         {ReportParts(std::nullopt, ESeries::E24), ReportParts(Calculated("", 0, ""), ESeries::E24)}) {
        for (const SpokenFigure &figure : {report.recommended, report.currentRange, report.below,
                                           report.rating, report.bands, report.smdCode, report.totalPower}) {
            EXPECT_EQ(figure, (SpokenFigure{"-", "none"}));
        }
        EXPECT_TRUE(report.colours.empty());
        EXPECT_FALSE(report.recommendedOhms);
    }
    EXPECT_EQ(ReportParts(std::nullopt, ESeries::E24).summary, "");
    EXPECT_EQ(ReportParts(std::nullopt, ESeries::E24).result.shown, "-");
}

TEST(ReportParts, SaysWhyThereIsNoPartOutsideTheSeries)
{
    // 2.9 V at 0.1 uA needs 29 megohms, so no part exists at or above it and the rating has
    // nothing to work from.
    const PartsReport high = ReportParts(
        PartsResults{"5", "2.1", "0.0000001", "2.9", "29000000", "0", 5, 2.1, 1e-7, 2.9}, ESeries::E12);
    EXPECT_EQ(high.recommended.shown, "none: 29 M\u03A9 is above 10 M\u03A9, the top of the series");
    EXPECT_EQ(high.rating.shown, "-");
    // 0.1 V at 1 A needs 0.1 ohm. The resistance text is "0", yet the reason names 0.1, so it
    // comes from the numbers.
    const PartsReport low =
        ReportParts(PartsResults{"5", "4.9", "1", "0.1", "0", "0.1", 5, 4.9, 1, 0.1}, ESeries::E12);
    EXPECT_EQ(low.below.shown, "none: 0.1 \u03A9 is below 1 \u03A9, the bottom of the series");
    EXPECT_EQ(low.recommended.shown.rfind("1 \u03A9  (", 0), 0U);
}

} // namespace
} // namespace ledcalc
