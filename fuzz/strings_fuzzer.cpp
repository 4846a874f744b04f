// Fuzzes the string planner, the worst-case report and the current charts
// of both with arbitrary doubles (nan, inf, negative, huge, zero) and
// counts: no crash, a plan that stays within the LEDs asked for, charts of
// finite points and few ticks, and no "nan", "inf" or exponent in any text.
// Ten thousand LEDs are within reach, so a slow plan shows up as a time-out.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "advice/current_chart.h"
#include "advice/led_strings.h"
#include "advice/led_strings_text.h"
#include "advice/worst_case_text.h"
#include "fuzz_check.h"

namespace {

using namespace ledcalc;

// Any double at all, nan and infinities included, from eight bytes; a few
// bytes pick the values a user is likely to type instead.
double AnyDouble(FuzzedDataProvider &input)
{
    switch (input.ConsumeIntegralInRange(0, 3)) {
    case 0: {
        const auto bytes = input.ConsumeBytes<std::uint8_t>(sizeof(double));
        double value = 0;
        if (bytes.size() == sizeof(double)) {
            std::memcpy(&value, bytes.data(), sizeof(double));
        }
        return value;
    }
    case 1:
        return input.ConsumeFloatingPointInRange(0.0, 30.0);
    case 2:
        return input.ConsumeFloatingPointInRange(0.0, 0.1);
    default:
        return input.ConsumeIntegralInRange(-2, 20);
    }
}

bool Readable(const std::string &text)
{
    if (text.find("nan") != std::string::npos || text.find("inf") != std::string::npos) {
        return false;
    }
    for (std::size_t at = 1; at + 1 < text.size(); ++at) {
        const bool digitBefore = text[at - 1] >= '0' && text[at - 1] <= '9';
        const char after = text[at + 1];
        const bool exponentAfter = after == '+' || after == '-' || (after >= '0' && after <= '9');
        if ((text[at] == 'e' || text[at] == 'E') && digitBefore && exponentAfter) {
            return false;
        }
    }
    return true;
}

// Every number of a chart finite, its ticks few, its words readable.
std::string CheckedChart(const CurrentChart &chart, double volts)
{
    FUZZ_CHECK(chart.volts.ticks.size() <= 64 && chart.amps.ticks.size() <= 64);
    for (const ChartAxis *axis : {&chart.volts, &chart.amps}) {
        FUZZ_CHECK(std::isfinite(axis->from) && std::isfinite(axis->to));
        for (const ChartTick &tick : axis->ticks) {
            FUZZ_CHECK(std::isfinite(tick.value));
        }
    }
    for (const ChartBand &band : chart.bands) {
        FUZZ_CHECK(band.slowest.size() == band.fastest.size());
        for (const auto *corner : {&band.slowest, &band.fastest}) {
            for (const ChartPoint &point : *corner) {
                FUZZ_CHECK(std::isfinite(point.volts) && std::isfinite(point.amps) && point.amps >= 0);
            }
        }
    }
    std::string text = chart.description + CurrentsAt(chart, volts);
    for (const ChartLine &line : chart.lines) {
        FUZZ_CHECK(std::isfinite(line.amps));
        text += line.label;
    }
    for (const ChartAxis *axis : {&chart.volts, &chart.amps}) {
        for (const ChartTick &tick : axis->ticks) {
            text += " " + tick.text;
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    StringsQuestion question;
    question.ledCount =
        input.ConsumeBool() ? input.ConsumeIntegralInRange(-1, kMostLeds + 1) : input.ConsumeIntegral<int>();
    question.series = kAllSeries.at(input.ConsumeIntegralInRange<std::size_t>(0, kAllSeries.size() - 1));
    question.supplyVolts = AnyDouble(input);
    question.ledVolts = AnyDouble(input);
    question.amps = AnyDouble(input);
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
        question.worst.typed =
            WorstCaseQuestion::Typed{question.supplyVolts, question.ledVolts, question.amps};
    }

    const StringsPlan plan = PlanStrings(question);
    int lit = 0;
    for (const LedString &string : plan.strings) {
        FUZZ_CHECK(string.leds >= 1 && string.count >= 1);
        FUZZ_CHECK(string.ohms >= kLowestStandardOhms && string.ohms <= kHighestStandardOhms);
        lit += string.leds * string.count;
    }
    FUZZ_CHECK(plan.strings.empty() || lit == question.ledCount);
    FUZZ_CHECK(plan.strings.size() <= 2);

    const StringsReport report = ReportStrings(question);
    std::string text = StringsSummary(question, report) + report.pictureDescription;
    const std::optional<double> ohms =
        input.ConsumeBool() ? std::optional<double>(AnyDouble(input)) : std::nullopt;
    const WorstCaseReport worst = ReportWorstCase(ohms, question.series, question.worst);
    text += WorstCaseSummary(question.worst, worst);
    const double pointed = AnyDouble(input);
    text += CheckedChart(report.chart, pointed);
    text += CheckedChart(WorstCaseChart(ohms, question.series, question.worst), pointed);
    if (!Readable(text)) {
        std::fprintf(stderr, "unreadable text:\n%s\n", text.c_str());
        FUZZ_CHECK(Readable(text));
    }
    return 0;
}
