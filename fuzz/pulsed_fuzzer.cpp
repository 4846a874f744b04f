// Fuzzes the pulsed model and its report with arbitrary doubles (nan, inf,
// negative, huge, zero), counts, modes and parts: no crash, either a
// problem or a design, a design's currents finite with the lowest corner
// not above the highest, the resistor's power never nan or negative, a
// transistor's forced gain from 10 to 20, and no "nan",
// "inf" or exponent in any text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "advice/pulsed/pulsed_report.h"
#include "advice/pulsed/pulsed_switch.h"
#include "fuzz_check.h"
#include "fuzz_inputs.h"

namespace {

using namespace ledcalc;
using ledcalc::fuzzing::AnyDouble;
using ledcalc::fuzzing::Readable;

constexpr std::array<DriveMode, 4> kModes{DriveMode::Steady, DriveMode::Pwm, DriveMode::Multiplexed,
                                          DriveMode::Charlieplexed};

DrivePart AnyPart(FuzzedDataProvider &input)
{
    return kDriveParts.at(input.ConsumeIntegralInRange<std::size_t>(0, kDriveParts.size() - 1));
}

int AnyCount(FuzzedDataProvider &input)
{
    return input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, 70) : input.ConsumeIntegral<int>();
}

void CheckDesign(const PulsedDesign &design)
{
    if (!design.problem.empty()) {
        return;
    }
    FUZZ_CHECK(std::isfinite(design.peakAmps) && std::isfinite(design.averageAmps));
    FUZZ_CHECK(design.duty > 0 && design.duty <= 1);
    if (design.standardOhms) {
        FUZZ_CHECK(!std::isnan(design.worst.lowAmps) && !std::isnan(design.worst.highAmps));
        FUZZ_CHECK(design.worst.lowAmps <= design.worst.highAmps * (1 + 1e-9));
        // A current of 1e246 A leaves watts beyond any double: infinite,
        // never nan or negative.
        FUZZ_CHECK(!std::isnan(design.averageWatts) && design.averageWatts >= 0);
    }
    for (const auto *advice : {&design.segmentSwitch, &design.commonSwitch}) {
        if (*advice && (*advice)->baseOhms) {
            const double gain = (*advice)->amps / (*advice)->baseAmps;
            FUZZ_CHECK(gain >= kLeastForcedGain * (1 - 1e-9) && gain <= kMostForcedGain * (1 + 1e-9));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    PulsedQuestion question;
    question.series = kAllSeries.at(input.ConsumeIntegralInRange<std::size_t>(0, kAllSeries.size() - 1));
    DesignSpread &spread = question.worst.spread;
    spread.supplyLowVolts = AnyDouble(input);
    spread.supplyHighVolts = AnyDouble(input);
    spread.ledLowVolts = AnyDouble(input);
    spread.ledHighVolts = AnyDouble(input);
    spread.sourceLowOhms = input.ConsumeBool() ? AnyDouble(input) : 0;
    spread.sourceHighOhms = spread.sourceLowOhms;
    question.worst.ambientCelsius = AnyDouble(input);
    question.worst.lowestShare = input.ConsumeBool() ? AnyDouble(input) : 0.5;
    if (input.ConsumeBool()) {
        const bool within = input.ConsumeBool();
        const double led = within ? spread.ledLowVolts : AnyDouble(input);
        const double amps = AnyDouble(input);
        question.worst.typed =
            WorstCaseQuestion::Typed{within ? spread.supplyHighVolts : AnyDouble(input), led, amps};
        spread.led = TypicalCurve(led, amps);
    }
    question.mode = kModes.at(input.ConsumeIntegralInRange<std::size_t>(0, kModes.size() - 1));
    question.brightnessAmps = AnyDouble(input);
    question.pwmDuty = AnyDouble(input);
    question.pwmHertz = AnyDouble(input);
    question.digits = AnyCount(input);
    question.segments = AnyCount(input);
    question.pins = AnyCount(input);
    question.digitSeconds = AnyDouble(input);
    question.rating = {AnyDouble(input), AnyDouble(input), AnyDouble(input), AnyDouble(input)};
    question.segmentPart = AnyPart(input);
    question.commonPart = AnyPart(input);
    question.own = {AnyDouble(input), AnyDouble(input)};

    const PulsedReport report = ReportPulsed(question);
    CheckDesign(report.design);
    const std::string text = PulsedSummary(question, report);
    if (!Readable(text)) {
        std::fprintf(stderr, "unreadable text:\n%s\n", text.c_str());
        FUZZ_CHECK(Readable(text));
    }
    return 0;
}
