// The current chart's content: bands whose ends are the reports' figures,
// round ticks that cover everything drawn, the lines, the words a screen
// reader gets, and the currents under the mouse.
#include <gtest/gtest.h>

#include <cmath>

#include "advice/current_chart.h"
#include "advice/led_strings_text.h"
#include "advice/worst_case_text.h"

namespace ledcalc {
namespace {

// 12 V, 3.2 V, 20 mA on a car's supply with a white LED's spread: 470 Ω in E12.
const DesignSpread kCarWhite{11.0, 14.4, 2.8, 3.4, 0};
const WorstCaseQuestion::Typed kTyped{12, 3.2, 0.020};

// Every tick a whole number of one round step (1, 2 or 5 times a power of
// ten) from the next, the first and last at the axis's ends.
void ExpectRoundTicksOver(const ChartAxis &axis, double low, double high)
{
    ASSERT_GE(axis.ticks.size(), 2U);
    EXPECT_LE(axis.from, low);
    EXPECT_GE(axis.to, high);
    EXPECT_DOUBLE_EQ(axis.ticks.front().value, axis.from);
    EXPECT_DOUBLE_EQ(axis.ticks.back().value, axis.to);
    const double step = axis.ticks[1].value - axis.ticks[0].value;
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1e-9));
    const double mantissa = step / power;
    EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 ||
                std::abs(mantissa - 5) < 1e-9)
        << step;
    for (const ChartTick &tick : axis.ticks) {
        EXPECT_NEAR(tick.value / step, std::round(tick.value / step), 1e-6);
        EXPECT_EQ(tick.text.find('e'), std::string::npos) << tick.text;
    }
}

TEST(CurrentChart, BandEndsAreTheWorstCaseFiguresAndTicksCoverThem)
{
    for (const double limit : {0.0, 0.025, 0.020}) {
        const WorstCaseQuestion question{kCarWhite, limit, 25, kTyped};
        const CurrentChart chart = WorstCaseChart(470, ESeries::E12, question);
        ASSERT_FALSE(chart.bands.empty()) << limit;
        const WorstCase worst = WorstCaseWith(470, ESeries::E12, kCarWhite);
        const ChartBand &band = chart.bands.front();
        const auto at = [](const std::vector<ChartPoint> &points, double volts) {
            for (const ChartPoint &point : points) {
                if (point.across == volts) {
                    return point.amps;
                }
            }
            return -1.0;
        };
        EXPECT_EQ(at(band.slowest, 11.0), worst.lowAmps);
        EXPECT_EQ(at(band.fastest, 14.4), worst.highAmps);
        EXPECT_EQ(band.slowest.front().across, chart.across.from);
        EXPECT_EQ(band.slowest.back().across, chart.across.to);
        EXPECT_EQ(chart.rangeLow, 11.0);
        EXPECT_EQ(chart.rangeHigh, 14.4);
        ExpectRoundTicksOver(chart.across, 11.0, 14.4);
        ExpectRoundTicksOver(chart.amps, 0, band.fastest.back().amps);
        EXPECT_EQ(chart.amps.from, 0);
        EXPECT_EQ(chart.amps.title, "LED current (mA)");
        EXPECT_EQ(chart.across.title, "Supply voltage (V)");
    }
}

TEST(CurrentChart, TheSafePartAndTheLinesWhereTheyApply)
{
    WorstCaseQuestion question{kCarWhite, 0, 25, kTyped};
    CurrentChart chart = WorstCaseChart(470, ESeries::E12, question);
    ASSERT_EQ(chart.bands.size(), 1U);
    ASSERT_EQ(chart.lines.size(), 2U); // no limit typed: no limit line
    EXPECT_EQ(chart.lines[0].label, "wanted 20 mA");
    EXPECT_EQ(chart.lines[1].label, "lowest acceptable 10 mA");
    EXPECT_EQ(chart.description,
              "LED current over a supply of 11-14.4 V. 470 \u03A9 (E12): from 14.7 mA at 11 V "
              "to 27.4 mA at 14.4 V. Lines: wanted 20 mA, lowest acceptable 10 mA.");

    question.limitAmps = 0.020;
    chart = WorstCaseChart(470, ESeries::E12, question);
    ASSERT_EQ(chart.bands.size(), 2U);
    EXPECT_TRUE(chart.bands[1].proposed);
    EXPECT_EQ(chart.bands[1].name, "680 \u03A9 (E12)");
    EXPECT_EQ(chart.lines[1].kind, ChartLineKind::Limit);
    EXPECT_NE(chart.description.find(
                  "680 \u03A9 (E12), proposed instead: from 10.2 mA at 11 V to 19.0 mA at 14.4 V"),
              std::string::npos)
        << chart.description;

    // One supply voltage: a range at it, and the axis still round around it.
    question = {{12, 12, 3.2, 3.2, 0}, 0, 25, kTyped};
    chart = WorstCaseChart(470, ESeries::E12, question);
    ASSERT_EQ(chart.bands.size(), 1U);
    ExpectRoundTicksOver(chart.across, 12, 12);
    EXPECT_NE(chart.description.find("470 \u03A9 (E12): 17.0-20.8 mA at 12 V"), std::string::npos)
        << chart.description;
}

TEST(CurrentChart, NoChartWhereTheReportHasNoFigures)
{
    EXPECT_TRUE(WorstCaseChart(std::nullopt, ESeries::E12, {kCarWhite, 0, 25, kTyped}).bands.empty());
    const WorstCaseQuestion mismatched{kCarWhite, 0, 25, WorstCaseQuestion::Typed{5, 3.2, 0.02}};
    EXPECT_TRUE(WorstCaseChart(470, ESeries::E12, mismatched).bands.empty());
    const WorstCaseQuestion reversed{{14.4, 11, 2.8, 3.4, 0}, 0, 25, kTyped};
    EXPECT_TRUE(WorstCaseChart(470, ESeries::E12, reversed).bands.empty());
}

TEST(CurrentChart, CurrentsUnderTheMouse)
{
    const CurrentChart chart = WorstCaseChart(470, ESeries::E12, {kCarWhite, 0.020, 25, kTyped});
    EXPECT_EQ(CurrentsAt(chart, 14.4),
              "At 14.4 V: 470 \u03A9 (E12) 21.3-27.4 mA; 680 \u03A9 (E12) 14.7-19.0 mA");
    // Between points the band is straight: halfway is the mean.
    const double mid = (chart.across.from + 11.0) / 2;
    const std::string text = CurrentsAt(chart, mid);
    EXPECT_EQ(text.rfind("At ", 0), 0U) << text;
    EXPECT_TRUE(CurrentsAt({}, 12).empty());
}

// The strings page's chart: a band for each kind of string, from the
// strings' own spread, whose ends are the kind's figures.
TEST(CurrentChart, OneBandForEachKindOfString)
{
    StringsQuestion question;
    question.ledCount = 11;
    question.supplyVolts = 12;
    question.ledVolts = 2;
    question.amps = 0.015;
    question.worst = {{11.0, 14.4, 1.8, 2.2, 0}, 0, 25, WorstCaseQuestion::Typed{12, 2, 0.015}};
    const StringsPlan plan = PlanStrings(question);
    ASSERT_EQ(plan.strings.size(), 2U);
    const StringsReport report = ReportStrings(question);
    ASSERT_EQ(report.chart.bands.size(), 2U);
    for (std::size_t i = 0; i < plan.strings.size(); ++i) {
        const ChartBand &band = report.chart.bands[i];
        const LedString &string = plan.strings[i];
        EXPECT_EQ(band.name.find(std::to_string(string.leds) + " LED"), band.name.find(" of ") + 4)
            << band.name;
        for (const ChartPoint &point : band.slowest) {
            if (point.across == 11.0) {
                EXPECT_EQ(point.amps, string.worst.lowAmps) << band.name;
            }
        }
        for (const ChartPoint &point : band.fastest) {
            if (point.across == 14.4) {
                EXPECT_EQ(point.amps, string.worst.highAmps) << band.name;
            }
        }
    }
    ExpectRoundTicksOver(report.chart.amps, 0, plan.strings.back().worst.highAmps);
    EXPECT_EQ(report.chart.lines.back().label, "lowest acceptable 7.5 mA");
}

} // namespace
} // namespace ledcalc
