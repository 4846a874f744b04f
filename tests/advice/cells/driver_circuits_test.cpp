// The Driver page and the battery section on the circuits builders ask
// about, with the LED's curve, the cells' own resistance and the real part
// classes: each verdict's key words, that the two pages propose the same
// driver on cells, and that the battery section gives the worst corner's
// hours where they tell another story than typical parts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "advice/cells/battery_report.h"
#include "advice/cells/driver_hours.h"
#include "advice/worst_case_text.h"

namespace ledcalc {
namespace {

struct Circuit {
    const char *name = "";
    double supplyVolts = 0, ledVolts = 0, amps = 0;                // as typed
    double supplyLow = 0, supplyHigh = 0, ledLow = 0, ledHigh = 0; // as chosen under Worst case
    int leds = 1;                                                  // in series, under Driver
    std::optional<Supply> preset;                                  // cells, or none
    double limitAmps = 0;
};

WorstCaseQuestion WorstOf(const Circuit &c)
{
    WorstCaseQuestion worst;
    worst.spread = {c.supplyLow, c.supplyHigh, c.ledLow, c.ledHigh, 0, TypicalCurve(c.ledVolts, c.amps)};
    if (c.preset) {
        const CellPreset cells = CellsOfPreset(*c.preset).value_or(CellPreset{});
        worst.spread.sourceLowOhms = SpentOhms(cells);
        worst.spread.sourceHighOhms = FreshOhms(cells);
    }
    worst.limitAmps = c.limitAmps;
    worst.typed = WorstCaseQuestion::Typed{c.supplyVolts, c.ledVolts, c.amps};
    return worst;
}

// The resistor Standard Parts recommends: the next E12 value up.
std::optional<double> Recommended(const Circuit &c)
{
    const double drop = c.supplyVolts - c.ledVolts;
    return drop > 0 ? StandardAtOrAbove(ESeries::E12, drop / c.amps) : std::nullopt;
}

DriverQuestion DriversOf(const Circuit &c)
{
    DriverQuestion question;
    question.worst = WorstOf(c);
    question.checkedOhms = CheckedOhms(Recommended(c), ESeries::E12, question.worst);
    question.leds = c.leds;
    return question;
}

std::optional<DriverCells> CellsOf(const Circuit &c)
{
    if (!c.preset) {
        return std::nullopt;
    }
    return DriverCells{CellsOfPreset(*c.preset).value_or(CellPreset{}), 0};
}

const Circuit kLiIonWhite{"one Li-ion cell, white", 3.7, 3.2, 0.02, 3.0, 4.2, 2.8, 3.4, 1, Supply::OneLiIon};
const Circuit kCoinRed{"a coin cell, red at 5 mA", 3, 2.0, 0.005, 2.0, 3.2, 1.8, 2.2, 1, Supply::OneCoin};
const Circuit kNineVoltRed{"a 9 V battery, red", 9, 2, 0.015, 6, 9.6, 1.8, 2.2, 1, Supply::NineVolt};

TEST(DriverCircuits, VerdictsABuilderCanBuyAndSolderFrom)
{
    const struct {
        Circuit circuit;
        std::vector<const char *> keyWords;
    } cases[] = {
        // A single-cell flashlight's linear sink, bright as long as a
        // switcher with a third of the parts.
        {kLiIonWhite,
         {"On one Li-ion cell, weighed by the hours: a low-voltage LED current sink, set to 20 mA, keeps the "
          "LED bright 122 h",
          "the longest of the kinds", "dim at 3 V, the spent end",
          "A step-up-down switching driver (or a charge pump), set to 20 mA, holds every corner, but keeps "
          "the "
          "LED bright 119 h"}},
        // No switcher on a coin cell: the resistor is bright longer.
        {kCoinRed,
         {"On one coin cell, weighed by the hours: a series resistor, 220 \u03A9 (E12), keeps the LED bright "
          "34 h",
          "within 5 % of the longest", "but keeps the LED bright 30.2 h"}},
        // A step-down driver triples a 9 V battery's hours: a real gain.
        {kNineVoltRed,
         {"a step-down switching driver, set to 15 mA, keeps the LED bright 115 h",
          "A series resistor, 390 \u03A9 (E12), holds every corner, but keeps the LED bright 36.8 h"}},
        {{"a car, three white LEDs", 12, 3.2, 0.02, 11, 14.4, 2.8, 3.4, 3},
         {"No resistor holds it (dim at 11 V); a two-terminal current regulator, 20 mA, does: 11.1-22.0 mA "
          "over "
          "11-14.4 V, up to 131 mW in an SOT-223."}},
        {{"three red LEDs from 9 to 16 V", 12, 2, 0.02, 9, 16, 1.8, 2.2, 3},
         {"a two-terminal current regulator, 20 mA, does: 18.0-22.0 mA over 9-16 V, up to 232 mW in an "
          "SOT-223."}},
        // The limit is the LED's rating: the regulator is set under it.
        {{"a 1 W LED at 350 mA, limit 350 mA", 5, 3.2, 0.35, 4.75, 5.25, 3.0, 3.4, 1, std::nullopt, 0.35},
         {"(set under the wanted 350 mA, so that its spread keeps the 350 mA limit)", "in an SOT-223."}},
        // A pin under the LED's voltage: a lower LED, or a higher rail.
        {{"a 3.3 V pin, true green at 5 mA", 3.3, 3.1, 0.005, 3.3, 3.3, 2.8, 3.4, 1},
         {"Simpler: an LED of about 2 V (red to yellow-green) takes 270 \u03A9 (E12) from the typed 3.3 V; "
          "or "
          "this LED on a 5 V rail, where there is one, through 390 \u03A9 (E12), switched by a small "
          "transistor."}},
    };
    for (const auto &c : cases) {
        const DriverReport report = ReportDriversOn(DriversOf(c.circuit), CellsOf(c.circuit));
        for (const char *words : c.keyWords) {
            EXPECT_NE(report.verdict.find(words), std::string::npos)
                << c.circuit.name << ": " << report.verdict << "\nlacks: " << words;
        }
    }
}

// Each kind keeps to the parts of its class: a 6 V sink is not offered on
// a car, a driver at 350 mA is set under a 350 mA limit, a current range
// never stands beside "no current", and the classes' currents, supplies
// and packages bound what is proposed.
TEST(DriverCircuits, KindsKeepToTheirPartClasses)
{
    const Circuit car{"a car, three white LEDs", 12, 3.2, 0.02, 11, 14.4, 2.8, 3.4, 3};
    const DriverReport onCar = ReportDriversOn(DriversOf(car), std::nullopt);
    const DriverKindReport &sink = onCar.kinds.at(static_cast<std::size_t>(DriverKind::LowVoltageSink));
    EXPECT_EQ(sink.verdict, "made for supplies up to 6 V: this one reaches 14.4 V");
    EXPECT_EQ(sink.current, "");
    EXPECT_EQ(onCar.kinds.at(static_cast<std::size_t>(DriverKind::LinearDriver)).current, "13.7-21.0 mA");

    const Circuit watt{
        "a 1 W LED at 350 mA, limit 350 mA", 5, 3.2, 0.35, 4.75, 5.25, 3.0, 3.4, 1, std::nullopt, 0.35};
    const DriverReport onUsb = ReportDriversOn(DriversOf(watt), std::nullopt);
    const DriverKindReport &switching = onUsb.kinds.back();
    EXPECT_EQ(switching.title, "Step-down switching driver, set to 330 mA");
    EXPECT_EQ(switching.current, "314-347 mA");
    EXPECT_EQ(switching.verdict, "holds");

    const Circuit pin{"a 3.3 V pin, true green at 5 mA", 3.3, 3.1, 0.005, 3.3, 3.3, 2.8, 3.4, 1};
    for (const DriverKindReport &kind : ReportDriversOn(DriversOf(pin), std::nullopt).kinds) {
        if (kind.power.rfind("none: no current", 0) == 0) {
            EXPECT_EQ(kind.current, "0 A") << kind.title;
        }
    }
    // Six 1 W LEDs on 24 V: a step-down driver's larger parts take its
    // losses with no heatsink; a charge pump is named only where one runs
    // (2.7-5.5 V, light loads); a 40 V driver is never set under its class's
    // least current.
    const Circuit sixWatts{"six 1 W LEDs on 24 V", 24, 3.2, 0.35, 22, 26, 3.0, 3.4, 6, std::nullopt, 0.35};
    EXPECT_NE(ReportDriversOn(DriversOf(sixWatts), std::nullopt)
                  .verdict.find("a step-down switching driver, set to 330 mA, does: 314-347 mA"),
              std::string::npos);
    const Circuit carWatts{
        "three 1 W LEDs on a car", 12, 3.2, 0.35, 11, 14.4, 3.0, 3.4, 3, std::nullopt, 0.35};
    EXPECT_EQ(ReportDriversOn(DriversOf(carWatts), std::nullopt).kinds.back().title,
              "Step-up-down switching driver, set to 330 mA");
    const Circuit indicator{"an indicator at 2 mA on a car", 12, 2, 0.002, 11, 14.4, 1.8, 2.2, 1};
    EXPECT_EQ(ReportDriversOn(DriversOf(indicator), std::nullopt)
                  .kinds.at(static_cast<std::size_t>(DriverKind::LinearDriver))
                  .verdict,
              "under its least current, 10 mA");
    // An adjustable regulator's set resistor keeps its 10 mA minimum load.
    const Circuit tenMilliamps{"10 mA from 12 V", 12, 2, 0.010, 11, 14.4, 1.8, 2.2, 1};
    const DriverDesign adjustable = DesignDriver(DriversOf(tenMilliamps), DriverKind::Adjustable);
    EXPECT_GE(adjustable.slowAmps, kAdjustableLeastAmps);
}

// On cells the battery section runs the driver the Driver page proposes,
// and shows the worst corner's hours where its verdict is another.
TEST(DriverCircuits, TheBatterySectionAgreesWithTheDriverPage)
{
    const struct {
        Circuit circuit;
        std::size_t loads = 0;
        const char *proposed = "";
        bool worstShown = false;
    } cases[] = {
        {kLiIonWhite, 2, "With the low-voltage LED current sink, proposed under Driver", false},
        {kCoinRed, 1, "", false},
        {kNineVoltRed, 2, "With the step-down switching driver, proposed under Driver", true},
    };
    for (const auto &c : cases) {
        BatteryQuestion question;
        question.worst = WorstOf(c.circuit);
        question.checkedOhms = CheckedOhms(Recommended(c.circuit), ESeries::E12, question.worst);
        question.cells = CellsOfPreset(c.circuit.preset.value_or(Supply::OneCoin)).value_or(CellPreset{});
        const BatteryReport report = ReportBattery(question);
        ASSERT_EQ(report.loads.size(), c.loads) << c.circuit.name;
        if (c.loads > 1) {
            EXPECT_EQ(report.loads.back().title, c.proposed) << c.circuit.name;
        }
        EXPECT_NE(report.basis.find("The hours follow typical parts"), std::string::npos);
        EXPECT_EQ(!report.loads.front().worst.empty(), c.worstShown)
            << c.circuit.name << ": " << report.loads.front().worst;
    }
}

} // namespace
} // namespace ledcalc
