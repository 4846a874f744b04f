// A driving part's drop in the worst case: a red LED at 20 mA on a 5 V
// pin through 150 ohms (E12), its most drop at the lowest corner and its
// typical at the highest, as the chart's edges take it too; and its line.
#include <gtest/gtest.h>

#include <string_view>

#include "advice/current_chart.h"
#include "advice/led_model.h"
#include "advice/pulsed/drive_parts.h"
#include "advice/worst_case.h"
#include "advice/worst_case_text.h"

namespace ledcalc {
namespace {

constexpr double kTypedAmps = 0.020;
constexpr double kOhms = 150;

struct DrivenCase {
    std::string_view name;
    DrivePart part;
    double supplyLowVolts;
    double supplyHighVolts;
};

// The red LED typed at 2 V, 1.8-2.2 V, with no other drop.
DesignSpread RedOn(const DrivenCase &driven)
{
    return {driven.supplyLowVolts, driven.supplyHighVolts, 1.8, 2.2, 0, TypicalCurve(2.0, kTypedAmps)};
}

// As the worst-case page takes the part: the typical drop at the typed
// current, the most at the lowest corner.
DesignSpread DrivenBy(const DrivenCase &driven)
{
    DesignSpread spread = RedOn(driven);
    spread.otherDropVolts = DropAt(FiguresOf(driven.part), kTypedAmps, false);
    spread.otherDropLowVolts = DropAt(FiguresOf(driven.part), kTypedAmps, true);
    return spread;
}

DesignSpread WithFixedDrop(const DrivenCase &driven, double volts)
{
    DesignSpread spread = RedOn(driven);
    spread.otherDropVolts = volts;
    return spread;
}

class DrivingDrop : public testing::TestWithParam<DrivenCase> {};

TEST_P(DrivingDrop, TakesTheMostAtTheLowestCornerAndTheTypicalAtTheHighest)
{
    const DrivenCase &driven = GetParam();
    const DrivePartFigures &figures = FiguresOf(driven.part);
    const double typical = DropAt(figures, kTypedAmps, false);
    const double most = DropAt(figures, kTypedAmps, true);
    const WorstCase none = WorstCaseWith(kOhms, ESeries::E12, RedOn(driven));
    const WorstCase pin = WorstCaseWith(kOhms, ESeries::E12, DrivenBy(driven));
    EXPECT_LT(pin.lowAmps, none.lowAmps);
    EXPECT_LT(pin.highAmps, none.highAmps);
    EXPECT_DOUBLE_EQ(pin.lowAmps, WorstCaseWith(kOhms, ESeries::E12, WithFixedDrop(driven, most)).lowAmps);
    EXPECT_DOUBLE_EQ(pin.highAmps,
                     WorstCaseWith(kOhms, ESeries::E12, WithFixedDrop(driven, typical)).highAmps);

    // The chart's edges at either end of the supply, as the corners.
    const std::optional<ChartAxis> volts = SupplyAxis(DrivenBy(driven));
    ASSERT_TRUE(volts.has_value());
    const ChartBand band = BandOf("150", kOhms, ESeries::E12, DrivenBy(driven), *volts);
    const auto at = [](const std::vector<ChartPoint> &edge, double supply) {
        for (const ChartPoint &point : edge) {
            if (point.across == supply) {
                return point.amps;
            }
        }
        return -1.0;
    };
    EXPECT_DOUBLE_EQ(at(band.slowest, driven.supplyLowVolts), pin.lowAmps);
    EXPECT_DOUBLE_EQ(at(band.fastest, driven.supplyHighVolts), pin.highAmps);
    EXPECT_DOUBLE_EQ(at(band.slowest, driven.supplyHighVolts),
                     SpreadAmpsAt(WithFixedDrop(driven, most), driven.supplyHighVolts, kOhms * 1.1, true));
}

INSTANTIATE_TEST_SUITE_P(
    FiveVoltRed, DrivingDrop,
    testing::Values(DrivenCase{"AtmegaOnFiveVolts", DrivePart::AtmegaPin, 5, 5},
                    DrivenCase{"AtmegaOnUsb", DrivePart::AtmegaPin, 4.75, 5.25},
                    DrivenCase{"ShiftRegisterOnUsb", DrivePart::ShiftRegister, 4.75, 5.25}),
    [](const testing::TestParamInfo<DrivenCase> &info) { return std::string(info.param.name); });

// 0.5 V typical and 0.9 V at most at 20 mA: on a fixed 5 V the lowest
// corner loses 0.9 V of about 2.9 V left for 165 ohms, the highest 0.5 V;
// the copied section names the part.
TEST(DrivingDrop, AnAtmegaPinOnFiveVoltsInFigures)
{
    const DrivenCase fixed{"", DrivePart::AtmegaPin, 5, 5};
    EXPECT_NEAR(DropAt(FiguresOf(DrivePart::AtmegaPin), kTypedAmps, false), 0.5, 1e-12);
    EXPECT_NEAR(DropAt(FiguresOf(DrivePart::AtmegaPin), kTypedAmps, true), 0.9, 1e-12);
    const WorstCaseQuestion::Typed typed{5, 2, kTypedAmps};
    const WorstCaseQuestion none{RedOn(fixed), 0, 25, typed};
    const WorstCaseQuestion pin{DrivenBy(fixed), 0, 25, typed};
    EXPECT_EQ(ReportWorstCase(kOhms, ESeries::E12, none).currentRange, "17.1-23.5 mA");
    const WorstCaseReport report = ReportWorstCase(kOhms, ESeries::E12, pin);
    EXPECT_EQ(report.currentRange, "12.0-20.0 mA");
    const std::string summary = WorstCaseSummary(pin, report, FiguresOf(DrivePart::AtmegaPin).name);
    EXPECT_NE(summary.find("Other drop: 0.5 V, 0.9 V at the lowest corner (ATmega328P-class pin (5 V))\n"),
              std::string::npos)
        << summary;
}

TEST(DrivingDrop, ItsLineSaysWhichFigureEachCornerTakes)
{
    EXPECT_EQ(DrivingDropText(0.5, 0.9, 0.020, "its datasheet"),
              "The driving part's drop: 0.5 V typical at 20 mA, up to 0.9 V (its datasheet); the worst case "
              "takes its most at the lowest corner and its typical at the highest");
    EXPECT_EQ(
        DrivingDropText(0.68, 0.68, 0.004, "guaranteed"),
        "The driving part's drop: 0.68 V at 4 mA (guaranteed); the worst case takes it at every corner");
    EXPECT_EQ(DrivingDropText(0, 0, 0, "its datasheet"), "");
}

} // namespace
} // namespace ledcalc
