// Battery life: the cell presets agree with the supply presets, the curves
// and tables run the right way, a constant current runs exactly capacity
// over current, a resistor outlasts that estimate while its LED dims, a
// switching driver's losses shorten it, the coin cell with two blue LEDs
// outlives its estimate with the LED dimming first, and every cell preset
// gives hours and a chart in readable words, and hours beyond any number
// are a problem to state.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "advice/cells/battery_report.h"
#include "advice/cells/cells.h"
#include "advice/cells/runtime.h"
#include "advice/worst_case.h"

namespace ledcalc {
namespace {

TEST(Cells, PresetsAgreeWithTheCells)
{
    for (const CellPreset &cells : kCellPresets) {
        const auto preset = std::find_if(kSupplyPresets.begin(), kSupplyPresets.end(),
                                         [&](const SupplyPreset &p) { return p.name == cells.presetName; });
        ASSERT_NE(preset, kSupplyPresets.end()) << cells.presetName;
        const CellKind &kind = KindOf(cells.cell);
        EXPECT_NEAR(preset->lowVolts, cells.count * kind.curve.back().volts, 1e-12) << cells.presetName;
        EXPECT_NEAR(preset->highVolts, cells.count * kind.curve.front().volts, 1e-12) << cells.presetName;
        EXPECT_LE(cells.count, kind.mostInSeries) << cells.presetName;
    }
    EXPECT_FALSE(CellsOfPreset("USB port"));
    EXPECT_EQ(CellsOfPreset("Two AA cells")->count, 2);
}

TEST(Cells, CurvesFallAndHeavierDrainsGiveLess)
{
    for (const Cell cell : {Cell::Coin, Cell::AlkalineAa, Cell::NimhAa, Cell::NineVolt, Cell::LiIon}) {
        const CellKind &kind = KindOf(cell);
        EXPECT_EQ(kind.curve.front().share, 0) << kind.name;
        EXPECT_EQ(kind.curve.back().share, 1) << kind.name;
        for (std::size_t i = 1; i < kind.curve.size(); ++i) {
            EXPECT_GT(kind.curve[i].share, kind.curve[i - 1].share) << kind.name;
            EXPECT_LT(kind.curve[i].volts, kind.curve[i - 1].volts) << kind.name;
        }
        for (std::size_t i = 1; i < kind.capacity.size(); ++i) {
            EXPECT_GT(kind.capacity[i].amps, kind.capacity[i - 1].amps) << kind.name;
            EXPECT_LE(kind.capacity[i].milliampHours, kind.capacity[i - 1].milliampHours) << kind.name;
        }
        EXPECT_EQ(CapacityAt(kind, 1e-9), TypicalCapacity(kind)) << kind.name;
    }
    // Between two points of the table on a logarithmic scale of current.
    EXPECT_NEAR(CapacityAt(KindOf(Cell::AlkalineAa), 0.05), 2700 - 500 * std::log10(2) / std::log10(4), 1e-9);
}

// Two NiMH cells under a regulator that holds 20 mA to the end: 2,000 mAh
// over 20 mA, to the hour.
TEST(Runtime, AConstantCurrentRunsCapacityOverCurrent)
{
    const RuntimeQuestion question{Cell::NimhAa, 2, 2000, 1.5, 0, 0.020, 0.5};
    const RuntimeLoad regulator{DriverKind::LowDropout, Topology::None, 0, 0.020, 0};
    const Runtime runtime = RunDown(question, regulator);
    EXPECT_NEAR(runtime.endHours, 100, 1e-9);
    EXPECT_NEAR(runtime.endHours, PlainEstimateHours(question), 1e-9);
    EXPECT_NEAR(runtime.chargeMilliampHours, 2000, 1e-9);
    EXPECT_FALSE(runtime.endsDark);
    EXPECT_EQ(runtime.brightHours, runtime.endHours);
}

// A resistor sized for the middle of each cell's curve, at the light load
// its capacity is given for: the current falls as the cells do, so they
// outlast capacity over the wanted current, and the LED is dim before they
// are spent.
TEST(Runtime, AResistorOutlastsThePlainEstimateOnEveryCurve)
{
    for (const CellPreset &cells : kCellPresets) {
        const CellKind &kind = KindOf(cells.cell);
        const double wanted = std::min(0.020, kind.capacity.front().amps);
        const double led = 0.8 * cells.count * kind.curve.back().volts;
        const double middle = cells.count * CellVolts(kind, 0.5);
        const RuntimeQuestion question{cells.cell, cells.count, TypicalCapacity(kind), led, 0, wanted, 0.5};
        const Runtime runtime =
            RunDown(question, {DriverKind::Resistor, Topology::None, (middle - led) / wanted, 0, 0});
        EXPECT_GT(runtime.endHours, PlainEstimateHours(question)) << cells.presetName;
        EXPECT_LT(runtime.brightHours, runtime.endHours) << cells.presetName;
        EXPECT_LT(runtime.points.back().ledAmps, runtime.points.front().ledAmps) << cells.presetName;
    }
}

// Three white LEDs from two AA cells through a step-up driver: the cells
// give the LEDs' power over the driver's efficiency at their own voltage,
// several times the LED current, and run out sooner than the estimate.
TEST(Runtime, ASwitchingDriverDrawsTheLedsPowerOverItsEfficiency)
{
    const RuntimeQuestion question{Cell::AlkalineAa, 2, 2700, 9.6, 0, 0.020, 0.5};
    const Runtime runtime = RunDown(question, {DriverKind::Switching, Topology::StepUp, 0, 0.020, 1});
    const double first = 9.6 * 0.020 / kSwitchingEfficiency / 3.2;
    EXPECT_NEAR(runtime.firstCellAmps, first, first * 0.01); // through a fraction of an ohm
    EXPECT_LT(runtime.endHours, PlainEstimateHours(question) / 3);
    EXPECT_FALSE(runtime.endsDark);
    EXPECT_NEAR(runtime.points.back().ledAmps, 0.020, 1e-12);
}

// A CR2032 with two blue LEDs side by side at 20 mA each (40 mA, a few ohms
// in series): the estimate says 5.6 hours; the cell's own resistance holds
// the current far lower, the cell outlives the estimate many times over,
// and the LED is dim long before the cell is spent.
TEST(Runtime, ACoinCellWithTwoBlueLedsOutlivesItsEstimate)
{
    BatteryQuestion question;
    question.worst.spread = {2.0, 3.0, 2.8, 3.4, 0};
    question.worst.typed = WorstCaseQuestion::Typed{3, 2.8, 0.040};
    question.checkedOhms = 4.7;
    question.cells = *CellsOfPreset("One coin cell");
    const RuntimeQuestion run{Cell::Coin, 1, 225, 2.8, 0, 0.040, 0.5};
    const Runtime runtime = RunDown(run, {DriverKind::Resistor, Topology::None, 4.7, 0, 0});
    EXPECT_NEAR(PlainEstimateHours(run), 5.625, 1e-9);
    EXPECT_GT(runtime.endHours, 5 * PlainEstimateHours(run));
    EXPECT_LT(runtime.brightHours, runtime.endHours);
    EXPECT_LT(runtime.firstCellAmps, 0.040 / 2);
    const BatteryReport report = ReportBattery(question);
    EXPECT_EQ(report.plain, "5.62 h: 225 mAh over the wanted 40 mA, the usual estimate");
    EXPECT_EQ(
        report.overSteady.rfind("Asked for 10.2 mA at first, more than the 3 mA or so CR2032 cells give", 0),
        0U);
    ASSERT_FALSE(report.loads.empty());
    EXPECT_EQ(report.loads.front().title, "With 4.7 \u03A9 (E12)");
    EXPECT_EQ(report.loads.front().bright.rfind("never: 10.2 mA at first", 0), 0U);
}

// Every cell preset gives hours and a chart, in words without "nan", "inf"
// or an exponent, for a red LED at a current the cells give steadily.
TEST(BatteryReport, EveryCellPresetGivesHoursAndAChart)
{
    for (const CellPreset &cells : kCellPresets) {
        const CellKind &kind = KindOf(cells.cell);
        const double low = cells.count * kind.curve.back().volts;
        const double high = cells.count * kind.curve.front().volts;
        const double led = std::min(2.0, 0.9 * low);
        const double wanted = std::min(0.015, kind.steadyAmps);
        BatteryQuestion question;
        question.worst.spread = {low, high, led, led, 0};
        question.worst.typed = WorstCaseQuestion::Typed{high, led, wanted};
        question.checkedOhms = (high - led) / wanted;
        question.cells = cells;
        const BatteryReport report = ReportBattery(question);
        EXPECT_TRUE(report.problem.empty()) << cells.presetName << ": " << report.problem;
        ASSERT_FALSE(report.loads.empty()) << cells.presetName;
        EXPECT_NE(report.loads.front().end.find(" h"), std::string::npos) << cells.presetName;
        EXPECT_FALSE(report.chart.bands.empty()) << cells.presetName;
        EXPECT_TRUE(report.chart.right.has_value()) << cells.presetName;
        const std::string text = BatterySummary(report) + report.chart.description;
        for (const char *bad : {"nan", "inf", "e+", "e-0"}) {
            EXPECT_EQ(text.find(bad), std::string::npos) << text;
        }
    }
}

// A current so small that the hours outgrow any number (a denormal
// typed current) is a problem to state, not "inf h"; one too large for
// any cell is what the cells give.
TEST(BatteryReport, HoursBeyondAnyNumberAreAProblem)
{
    BatteryQuestion question;
    question.cells = kCellPresets.front();
    question.worst.spread = {2.8, 3.2, 2, 2, 0};
    question.worst.typed = WorstCaseQuestion::Typed{3.2, 2, 1e-310};
    question.checkedOhms = 1e308;
    const BatteryReport report = ReportBattery(question);
    EXPECT_EQ(report.problem, "The current is too small for the cells' hours to be counted.");
    EXPECT_TRUE(RunDown({Cell::LiIon, 1, 1e308, 2, 0, 1e-300, 0.5},
                        {DriverKind::Switching, Topology::StepDown, 0, 1e-300, 1})
                    .points.empty());
    // And a set current beyond any the cells could give falls to what
    // they do give, in finite figures.
    const Runtime huge = RunDown({Cell::LiIon, 2, 2000, 1, 1, 3e307, 0},
                                 {DriverKind::LowDropout, Topology::None, 0, 3e307, 1});
    ASSERT_FALSE(huge.points.empty());
    EXPECT_TRUE(std::isfinite(huge.points.front().ledAmps) && std::isfinite(huge.points.front().cellVolts));
}

} // namespace
} // namespace ledcalc
