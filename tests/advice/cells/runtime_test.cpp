// Battery life: the cell presets agree with the supply presets, the cells'
// figures are the published ones, the curves and tables run the right way,
// a constant current runs exactly capacity over current, a resistor
// outlasts that estimate while its LED dims, a switching driver's losses
// shorten it, a coin cell runs an LED on its curve to the cell's end or for
// days, with or without a resistor, the hours converge as the steps grow
// finer, and every cell preset gives hours and a chart in readable words,
// and hours beyond any number are a problem to state.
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
        const SupplyPreset &preset = PresetOf(cells.supply);
        const CellKind &kind = KindOf(cells.cell);
        EXPECT_NEAR(preset.lowVolts, cells.count * kind.curve.back().volts, 1e-12) << preset.name;
        EXPECT_NEAR(preset.highVolts, cells.count * kind.curve.front().volts, 1e-12) << preset.name;
        EXPECT_LE(cells.count, kind.mostInSeries) << preset.name;
    }
    EXPECT_FALSE(CellsOfPreset(Supply::UsbPort));
    EXPECT_EQ(CellsOfPreset(Supply::TwoAa).value_or(CellPreset{}).count, 2);
}

// The figures makers and readings give, where the tables should meet them.
TEST(Cells, FiguresAreThePublishedOnes)
{
    const CellKind &coin = KindOf(Cell::Coin);
    const CellKind &alkaline = KindOf(Cell::AlkalineAa);
    const struct {
        const char *figure = "";
        double actual = 0;
        double published = 0;
    } cases[] = {
        {"a fresh coin cell's open-circuit voltage", CellVolts(coin, 0), 3.2},
        {"the coin cell's knee at 170 of 240 mAh", CellVolts(coin, 170.0 / 240), 2.8},
        {"its resistance flat to 150 of 240 mAh", CellOhms(coin, 150.0 / 240), 20},
        {"its 30 ohms at 170 of 240 mAh", CellOhms(coin, 170.0 / 240), 30},
        {"its capacity at its standard 0.2 mA", CapacityAt(coin, 0.0002), 225},
        {"its most continuous current", coin.steadyAmps, 0.003},
        // The maker's figures to 0.8 V, 90 % of which lie above the 1.0 V
        // end an LED circuit takes.
        {"an AA cell's 3,000 mAh at 25 mA", CapacityAt(alkaline, 0.025), 0.9 * 3000},
        {"its 2,700 mAh at 100 mA", CapacityAt(alkaline, 0.1), 0.9 * 2700},
        {"its 1,650 mAh at 500 mA", CapacityAt(alkaline, 0.5), std::round(0.9 * 1650 / 10) * 10},
        {"its 1,250 mAh at 1 A", CapacityAt(alkaline, 1), std::round(0.9 * 1250 / 10) * 10},
        {"its 1.0 V end", alkaline.curve.back().volts, 1.0},
        {"its 0.15 ohm fresh", CellOhms(alkaline, 0), 0.15},
        {"a 9 V battery's 1.7 ohms", CellOhms(KindOf(Cell::NineVolt), 0), 1.7},
        {"a NiMH cell's 50 milliohms", CellOhms(KindOf(Cell::NimhAa), 0), 0.05},
        {"an 18650's 97 % of 2,500 mAh above 3.0 V", TypicalCapacity(KindOf(Cell::LiIon)), 0.97 * 2500},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(c.actual, c.published, 1e-9 * c.published) << c.figure;
    }
    for (const Cell cell : {Cell::Coin, Cell::AlkalineAa, Cell::NimhAa, Cell::NineVolt, Cell::LiIon}) {
        const CellKind &kind = KindOf(cell);
        EXPECT_LE(kind.resistance.front().ohms, kind.resistance.back().ohms) << kind.name;
    }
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
    EXPECT_NEAR(CapacityAt(KindOf(Cell::AlkalineAa), 0.05), 2700 - 270 * std::log10(2) / std::log10(4), 1e-9);
}

// Two NiMH cells under a regulator that holds 20 mA to the end: 2,000 mAh
// over 20 mA, to the hour.
TEST(Runtime, AConstantCurrentRunsCapacityOverCurrent)
{
    const RuntimeQuestion question{Cell::NimhAa, 2, 2000, 1.5, 0, 0.020, 0.5};
    const RuntimeLoad regulator{DriverKind::LowVoltageSink, Topology::None, 0, 0.020, 0};
    const Runtime runtime = RunDown(question, regulator);
    EXPECT_NEAR(runtime.endHours, 100, 1e-9);
    EXPECT_NEAR(runtime.endHours, PlainEstimateHours(question), 1e-9);
    EXPECT_NEAR(runtime.chargeMilliampHours, 2000, 1e-9);
    EXPECT_FALSE(runtime.endsDark);
    EXPECT_EQ(runtime.brightHours, runtime.endHours);
}

// An LED of a fixed voltage through a resistor sized for the middle of each
// cell's curve, at the light load its capacity is given for: the current
// falls as the cells do, so they outlast capacity over the wanted current,
// and the LED is dim before they are spent. (An LED on its curve gives up
// voltage as its current falls, and on the flat curves stays bright.)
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
        EXPECT_GT(runtime.endHours, PlainEstimateHours(question)) << PresetOf(cells.supply).name;
        EXPECT_LT(runtime.brightHours, runtime.endHours) << PresetOf(cells.supply).name;
        EXPECT_LT(runtime.points.back().ledAmps, runtime.points.front().ledAmps)
            << PresetOf(cells.supply).name;
    }
}

// Three white LEDs from two AA cells through a step-up driver: the cells
// give the LEDs' power over the driver's efficiency at their own voltage,
// several times the LED current, and run out sooner than the estimate.
TEST(Runtime, ASwitchingDriverDrawsTheLedsPowerOverItsEfficiency)
{
    const RuntimeQuestion question{
        Cell::AlkalineAa, 2, 3000, 9.6, 0, 0.020, 0.5, InSeries(TypicalCurve(3.2, 0.020), 3)};
    const Runtime runtime = RunDown(question, {DriverKind::Switching, Topology::StepUp, 0, 0.020, 1});
    const double first = 9.6 * 0.020 / kSwitchingEfficiency / 3.2;
    EXPECT_NEAR(runtime.firstCellAmps, first, first * 0.01); // through a fraction of an ohm
    EXPECT_LT(runtime.endHours, PlainEstimateHours(question) / 3);
    EXPECT_FALSE(runtime.endsDark);
    EXPECT_NEAR(runtime.points.back().ledAmps, 0.020, 1e-12);
}

// A CR2032 with two blue LEDs side by side at 20 mA each (40 mA, a few ohms
// in series): the estimate says 5.6 hours; the cell's own resistance holds
// the current well under the wanted one, the cell outlives the estimate many
// times over, and the LED is dim long before it goes dark.
TEST(Runtime, ACoinCellWithTwoBlueLedsOutlivesItsEstimate)
{
    BatteryQuestion question;
    question.worst.spread = {2.0, 3.2, 2.8, 3.4, 0};
    question.worst.typed = WorstCaseQuestion::Typed{3, 2.8, 0.040};
    question.checkedOhms = 4.7;
    question.cells = *CellsOfPreset(Supply::OneCoin);
    const RuntimeQuestion run{Cell::Coin, 1, 225, 2.8, 0, 0.040, 0.5, TypicalCurve(2.8, 0.040)};
    const Runtime runtime = RunDown(run, {DriverKind::Resistor, Topology::None, 4.7, 0, 0});
    EXPECT_NEAR(PlainEstimateHours(run), 5.625, 1e-9);
    EXPECT_GT(runtime.endHours, 5 * PlainEstimateHours(run));
    EXPECT_LT(runtime.brightHours, runtime.endHours / 100);
    EXPECT_LT(runtime.firstCellAmps, 0.040 * 0.6);
    const BatteryReport report = ReportBattery(question);
    EXPECT_EQ(report.plain, "5.62 h: 225 mAh over the wanted 40 mA, the usual estimate");
    EXPECT_EQ(
        report.overSteady.rfind("Asked for 22.2 mA at first, more than the 3 mA or so CR2032 cells give", 0),
        0U);
    ASSERT_FALSE(report.loads.empty());
    EXPECT_EQ(report.loads.front().title, "With 4.7 \u03A9 (E12)");
    EXPECT_EQ(report.loads.front().bright,
              "0.0276 h, until the current falls under the lowest acceptable 20 mA");
}

// A coin cell and an LED on its curve, as the worst-case page asks: a red
// LED through the page's 220 ohms glows at 1-2 mA late and runs to the
// cell's end, its current never nothing; a white LED above the typed 3 V,
// straight on the cell or through a small resistor, is lit for days before
// it goes dark at a thousandth of its current.
TEST(BatteryReport, ACoinCellRunsAnLedOnItsCurve)
{
    const struct {
        const char *circuit = "";
        double ledVolts = 0;
        double amps = 0;
        double ohms = 0;
        const char *title = "";
        const char *end = ""; // how the run ends, after its hours
        double leastHours = 0;
        double lateAmpsLow = 0, lateAmpsHigh = 0; // at three quarters of the hours
    } cases[] = {
        {"a red LED at 5 mA through 220 ohms", 2.0, 0.005, 220, "With 220 \u03A9 (E12)",
         ", when the cell reaches its end voltage (2 V)", 50, 0.001, 0.002},
        {"a white LED at 20 mA, no resistor", 3.2, 0.020, 0, "With no resistor",
         ", when the LED goes dark (under 20 \u00B5A, a thousandth of the wanted 20 mA); the cell is not "
         "spent",
         10 * 24, 20e-6, 0.001},
        {"a white LED at 20 mA through 10 ohms", 3.2, 0.020, 10, "With 10 \u03A9 (E12)",
         ", when the LED goes dark (under 20 \u00B5A, a thousandth of the wanted 20 mA); the cell is not "
         "spent",
         10 * 24, 20e-6, 0.001},
    };
    for (const auto &c : cases) {
        BatteryQuestion question;
        const LedCurve curve = TypicalCurve(c.ledVolts, c.amps);
        question.worst.spread = {2.0, 3.2, c.ledVolts - 0.2, c.ledVolts + 0.2, 0, curve, 65, 18};
        question.worst.typed = WorstCaseQuestion::Typed{3, c.ledVolts, c.amps};
        question.checkedOhms = c.ohms;
        question.cells = *CellsOfPreset(Supply::OneCoin);
        const BatteryReport report = ReportBattery(question);
        ASSERT_FALSE(report.loads.empty()) << c.circuit << ": " << report.problem;
        EXPECT_EQ(report.loads.front().title, c.title) << c.circuit;
        const std::string &end = report.loads.front().end;
        EXPECT_NE(end.find(c.end), std::string::npos) << c.circuit << ": " << end;
        const Runtime runtime = RunDown({Cell::Coin, 1, 225, c.ledVolts, 0, c.amps, 0.5, curve},
                                        {DriverKind::Resistor, Topology::None, c.ohms, 0, 0});
        EXPECT_GT(runtime.endHours, c.leastHours) << c.circuit;
        const auto late =
            std::find_if(runtime.points.begin(), runtime.points.end(),
                         [&](const RuntimePoint &p) { return p.hours >= 0.75 * runtime.endHours; });
        ASSERT_NE(late, runtime.points.end()) << c.circuit;
        EXPECT_GT(late->ledAmps, c.lateAmpsLow) << c.circuit;
        EXPECT_LT(late->ledAmps, c.lateAmpsHigh) << c.circuit;
        EXPECT_GT(runtime.points.back().ledAmps, kDarkShare * c.amps * (1 - 1e-6)) << c.circuit;
    }
}

// The hours, the bright hours and the charge at the usual steps agree with
// ten times finer ones to a fraction of a percent, whether the run ends with
// the cells spent or with the LED dark in the middle of a step; a run that
// goes dark ends where its current is the dark one.
TEST(Runtime, HoursConvergeAsTheStepsGrowFiner)
{
    const LedCurve red = TypicalCurve(2.0, 0.005);
    const LedCurve white = TypicalCurve(3.2, 0.020);
    const struct {
        const char *circuit = "";
        RuntimeQuestion question;
        RuntimeLoad load;
    } cases[] = {
        {"a red LED through 220 ohms on a coin cell",
         {Cell::Coin, 1, 225, 2.0, 0, 0.005, 0.5, red},
         {DriverKind::Resistor, Topology::None, 220, 0, 0}},
        {"a white LED straight on a coin cell",
         {Cell::Coin, 1, 225, 3.2, 0, 0.020, 0.5, white},
         {DriverKind::Resistor, Topology::None, 0, 0, 0}},
        {"a white LED through a low-dropout sink on three AA cells",
         {Cell::AlkalineAa, 3, 3000, 3.2, 0, 0.020, 0.5, white},
         {DriverKind::LowVoltageSink, Topology::None, 0, 0.020, 0.2}},
        {"a red LED through 330 ohms on a 9 V battery",
         {Cell::NineVolt, 1, 550, 2.0, 0, 0.020, 0.5, TypicalCurve(2.0, 0.020)},
         {DriverKind::Resistor, Topology::None, 330, 0, 0}},
        {"three white LEDs through a step-up driver on two AA cells",
         {Cell::AlkalineAa, 2, 3000, 9.6, 0, 0.020, 0.5, InSeries(white, 3)},
         {DriverKind::Switching, Topology::StepUp, 0, 0.020, 1}},
    };
    for (const auto &c : cases) {
        const Runtime usual = RunDown(c.question, c.load);
        const Runtime finer = RunDown(c.question, c.load, 10 * kRunDownSteps);
        ASSERT_FALSE(usual.points.empty()) << c.circuit;
        EXPECT_NEAR(usual.endHours, finer.endHours, 1e-3 * finer.endHours) << c.circuit;
        EXPECT_NEAR(usual.brightHours, finer.brightHours, 1e-3 * finer.brightHours) << c.circuit;
        EXPECT_NEAR(usual.chargeMilliampHours, finer.chargeMilliampHours, 1e-3 * finer.chargeMilliampHours)
            << c.circuit;
        EXPECT_EQ(usual.endsDark, finer.endsDark) << c.circuit;
        if (usual.endsDark) {
            const double dark = kDarkShare * c.question.wantedAmps;
            EXPECT_NEAR(usual.points.back().ledAmps, dark, 1e-3 * dark) << c.circuit;
        }
    }
}

// Every cell preset gives hours and a chart, in words without "nan", "inf"
// or an exponent, for a red LED at a current the cells give steadily,
// through the resistor for the fresh cells and through none.
TEST(BatteryReport, EveryCellPresetGivesHoursAndAChart)
{
    for (const CellPreset &cells : kCellPresets) {
        const CellKind &kind = KindOf(cells.cell);
        const double low = cells.count * kind.curve.back().volts;
        const double high = cells.count * kind.curve.front().volts;
        const double led = std::min(2.0, 0.9 * low);
        const double wanted = std::min(0.015, kind.steadyAmps);
        for (const double ohms : {(high - led) / wanted, 0.0}) {
            BatteryQuestion question;
            question.worst.spread = {
                low, high, led, led, 0, TypicalCurve(led, wanted), SpentOhms(cells), FreshOhms(cells)};
            question.worst.typed = WorstCaseQuestion::Typed{high, led, wanted};
            question.checkedOhms = ohms;
            question.cells = cells;
            const BatteryReport report = ReportBattery(question);
            EXPECT_TRUE(report.problem.empty()) << PresetOf(cells.supply).name << ": " << report.problem;
            ASSERT_FALSE(report.loads.empty()) << PresetOf(cells.supply).name;
            EXPECT_EQ(report.loads.front().title == "With no resistor", ohms == 0)
                << PresetOf(cells.supply).name;
            EXPECT_NE(report.loads.front().end.find(" h"), std::string::npos) << PresetOf(cells.supply).name;
            EXPECT_FALSE(report.chart.bands.empty()) << PresetOf(cells.supply).name;
            EXPECT_TRUE(report.chart.right.has_value()) << PresetOf(cells.supply).name;
            const std::string text = BatterySummary(report) + report.chart.description;
            for (const char *bad : {"nan", "inf", "e+", "e-0"}) {
                EXPECT_EQ(text.find(bad), std::string::npos) << text;
            }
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
                                 {DriverKind::LowVoltageSink, Topology::None, 0, 3e307, 1});
    ASSERT_FALSE(huge.points.empty());
    EXPECT_TRUE(std::isfinite(huge.points.front().ledAmps) && std::isfinite(huge.points.front().cellVolts));
}

} // namespace
} // namespace ledcalc
