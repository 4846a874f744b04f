// Fuzzes the drivers' models and their report with arbitrary doubles (nan,
// inf, negative, huge, zero), LEDs in series and a user's own figures: no
// crash, either every kind or none, finite currents with the lowest not
// above the highest, a chosen kind that holds, a chart of finite points
// and few ticks, and no "nan", "inf" or exponent in any text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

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
    if (!Readable(text)) {
        std::fprintf(stderr, "unreadable text:\n%s\n", text.c_str());
        FUZZ_CHECK(Readable(text));
    }
    return 0;
}
