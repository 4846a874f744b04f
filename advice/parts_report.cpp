// The standard-parts page's report: the advice for the latest results, put
// into words once for the page, the screen reader and the clipboard.
#include "advice/parts_report.h"

#include "advice/circuit_power.h"
#include "advice/milliamps_question.h"
#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc {
namespace {

const std::string kNone = "-";

// "220 Ω  (13.2 mA, 0.0382 W)"; the current in the unit of the range shown
// with it, where there is one.
std::string PartText(const std::optional<StandardPart> &part,
                     std::optional<double> rangeHighAmps = std::nullopt)
{
    if (!part) {
        return kNone;
    }
    const std::string amps =
        rangeHighAmps ? UnitTextLike(part->amps, *rangeHighAmps, kAmpsLadder) : AmpsText(part->amps);
    return OhmsText(part->ohms) + "  (" + amps + ", " + WattsText(part->watts) + ")";
}

void ReportPart(const PartAdvice &advice, ESeries series, const std::string &sourceVolts, PartsReport &report)
{
    std::string recommended = PartText(
        advice.atOrAbove, advice.currentRange ? std::optional(advice.currentRange->highAmps) : std::nullopt);
    if (advice.aboveRange) {
        recommended = "none: " + OhmsText(advice.ohms) + " is above 10 M\u03A9, the top of the series";
    }
    report.recommended = Speakable(recommended);
    std::string below = PartText(advice.below);
    if (advice.belowRange) {
        below = "none: " + OhmsText(advice.ohms) + " is below 1 \u03A9, the bottom of the series";
    }
    report.below = Speakable(below);
    // The range comes with the recommended part; both are read only together.
    if (!advice.atOrAbove || !advice.currentRange) {
        return;
    }
    const double ohms = advice.atOrAbove->ohms;
    report.recommendedOhms = ohms;
    report.currentRange = Speakable(CurrentRangeText(*advice.currentRange, series));
    report.rating = Speakable(
        advice.rating
            ? LeadedRatingText(*advice.rating) + " (2x margin, at the typed " + sourceVolts + " V)"
            : "no single common resistor fits: it would dissipate " + WattsText(advice.atOrAbove->watts));
    report.colours = ColourBands(ohms, series);
    report.bands = Speakable(BandsText(report.colours));
    report.smdCode = Speakable(SmdText(ohms, series));
}

std::string Joined(const std::string &first, const std::string &second)
{
    return first.empty() || second.empty() ? first + second : first + " " + second;
}

void ReportPower(const CircuitPower &power, PartsReport &report)
{
    report.resistorPower = Speakable(WattsText(power.resistorWatts));
    report.ledPower = Speakable(WattsText(power.ledWatts));
    report.totalPower = Speakable(WattsText(power.totalWatts));
    report.efficiency = Speakable(power.efficiency ? PercentText(*power.efficiency) : kNone);
}

} // namespace

PartsReport ReportParts(const std::optional<PartsResults> &results, ESeries series)
{
    PartsReport report;
    report.tolerance = Speakable(ToleranceText(series));
    for (SpokenFigure *figure : {&report.result, &report.recommended, &report.currentRange, &report.below,
                                 &report.rating, &report.bands, &report.smdCode, &report.resistorPower,
                                 &report.ledPower, &report.totalPower, &report.efficiency}) {
        *figure = Speakable(kNone);
    }
    if (!results) {
        return report;
    }
    // The parts' currents with the LED on its curve through the typed point.
    const PartAdvice advice =
        AdviseParts(results->dropValue, results->currentValue, series,
                    TypicalCurve(results->ledValue, results->currentValue), results->ledValue);
    report.result = Speakable(ResultText(results->ohms, advice));
    ReportPart(advice, series, results->sourceVolts, report);
    std::optional<CircuitPower> power;
    if (advice.atOrAbove) {
        power = PowerWith(*advice.atOrAbove, results->ledValue, results->sourceValue);
        ReportPower(*power, report);
    }
    const std::string question =
        MilliampsQuestion(results->sourceValue, results->ledValue, results->currentValue, series);
    report.hint = Speakable(Joined(question, HeadroomHint(advice.headroom)));
    report.summary =
        ResultsSummary({results->sourceVolts, results->ledVolts, results->currentAmps, results->dropVolts,
                        results->ohms, results->watts, series, advice, power, question});
    return report;
}

} // namespace ledcalc
