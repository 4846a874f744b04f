// Fuzzes the drivers' models and their report, and the battery's run-down
// and its report, with arbitrary doubles (nan, inf, negative, huge, zero),
// LEDs in series, a user's own figures, cells and a capacity: no crash,
// either every kind or none, finite currents with the lowest not above the
// highest, a chosen kind that holds, a run-down of finite, rising hours,
// charts of finite points and few ticks, and no "nan", "inf" or exponent in
// any text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "advice/cells/battery_report.h"
#include "advice/cells/driver_hours.h"
#include "advice/cells/runtime.h"
#include "advice/drivers/current_drivers.h"
#include "advice/drivers/driver_report.h"
#include "fuzz_check.h"
#include "fuzz_inputs.h"

namespace {

using namespace ledcalc;
using ledcalc::fuzzing::AnyDouble;
using ledcalc::fuzzing::CheckedChart;
using ledcalc::fuzzing::Readable;

void CheckDesigns(const DriverQuestion &question)
{
    const std::vector<DriverDesign> designs = DesignDrivers(question);
    FUZZ_CHECK(designs.empty() || designs.size() == kDriverKinds.size());
    const DesignSpread string = StringSpread(question);
    for (const DriverDesign &design : designs) {
        if (design.refusal != DriverRefusal::None) {
            continue;
        }
        FUZZ_CHECK(!std::isnan(design.lowAmps) && !std::isnan(design.highAmps));
        FUZZ_CHECK(design.lowAmps >= 0 && design.lowAmps <= design.highAmps * (1 + 1e-9));
        FUZZ_CHECK(design.efficiency >= 0 && design.efficiency <= 1);
        FUZZ_CHECK(!std::isnan(design.partWatts) && design.partWatts >= 0);
        const std::optional<double> low = DriverAmpsAt(design, string, string.supplyLowVolts, false);
        FUZZ_CHECK(!low || *low == design.lowAmps);
    }
    if (const DriverDesign *chosen = ChosenDriver(designs)) {
        FUZZ_CHECK(chosen->Holds());
    }
}

void CheckRunDown(const Runtime &runtime)
{
    double hours = 0;
    for (const RuntimePoint &point : runtime.points) {
        FUZZ_CHECK(std::isfinite(point.hours) && point.hours >= hours);
        FUZZ_CHECK(std::isfinite(point.ledAmps) && point.ledAmps >= 0 && std::isfinite(point.cellVolts));
        hours = point.hours;
    }
    FUZZ_CHECK(std::isfinite(runtime.endHours) && runtime.brightHours <= runtime.endHours);
    FUZZ_CHECK(std::isfinite(runtime.chargeMilliampHours) && runtime.chargeMilliampHours >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    DriverQuestion question;
    question.leds =
        input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, 101) : input.ConsumeIntegral<int>();
    question.series = kAllSeries.at(input.ConsumeIntegralInRange<std::size_t>(0, kAllSeries.size() - 1));
    DesignSpread &spread = question.worst.spread;
    spread.supplyLowVolts = AnyDouble(input);
    spread.supplyHighVolts = AnyDouble(input);
    spread.ledLowVolts = AnyDouble(input);
    spread.ledHighVolts = AnyDouble(input);
    spread.otherDropVolts = AnyDouble(input);
    question.worst.limitAmps = AnyDouble(input);
    question.worst.ambientCelsius = AnyDouble(input);
    question.worst.lowestShare = AnyDouble(input);
    if (input.ConsumeBool()) {
        // Mostly within the ranges, as the pages pass them on.
        const bool within = input.ConsumeBool();
        question.worst.typed =
            WorstCaseQuestion::Typed{within ? spread.supplyLowVolts : AnyDouble(input),
                                     within ? spread.ledHighVolts : AnyDouble(input), AnyDouble(input)};
    }
    if (input.ConsumeBool()) {
        question.checkedOhms = AnyDouble(input);
    }
    if (input.ConsumeBool()) {
        question.ownKind =
            kDriverKinds.at(input.ConsumeIntegralInRange<std::size_t>(0, kDriverKinds.size() - 1));
        question.ownFigures = {AnyDouble(input), AnyDouble(input)};
    }

    CheckDesigns(question);
    const DriverReport report = ReportDrivers(question);
    std::string text = DriversSummary(question, report);
    text += CheckedChart(report.chart, AnyDouble(input));

    BatteryQuestion battery;
    battery.worst = question.worst;
    battery.series = question.series;
    battery.checkedOhms = question.checkedOhms;
    battery.cells = kCellPresets.at(input.ConsumeIntegralInRange<std::size_t>(0, kCellPresets.size() - 1));
    battery.capacityMilliampHours = input.ConsumeBool() ? AnyDouble(input) : 0;
    const BatteryReport life = ReportBattery(battery);
    text += BatterySummary(life) + CheckedChart(life.chart, AnyDouble(input));
    // The same drivers weighed by their hours on those cells.
    const DriverReport onCells =
        ReportDriversOn(question, DriverCells{battery.cells, battery.capacityMilliampHours});
    text += DriversSummary(question, onCells) + CheckedChart(onCells.chart, AnyDouble(input));
    const DriverDesign regulator =
        DesignDriver(question, input.ConsumeBool() ? DriverKind::Switching : DriverKind::TwoTerminal);
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    CheckRunDown(RunDown({battery.cells.cell, battery.cells.count, battery.capacityMilliampHours,
                          typed.ledVolts, spread.otherDropVolts, typed.amps, question.worst.lowestShare,
                          TypicalCurve(typed.ledVolts, typed.amps)},
                         LoadOf(regulator)));
    if (!Readable(text)) {
        std::fprintf(stderr, "unreadable text:\n%s\n", text.c_str());
        FUZZ_CHECK(Readable(text));
    }
    return 0;
}
