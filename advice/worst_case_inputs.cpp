// The worst case's inputs in words: a typed voltage outside its range and
// the colours it fits, the LED's curve as an assumption, a driving part's
// drop, a range as a list names it, and what a new calculation kept of the
// last.
#include "advice/worst_case_text.h"

#include <string>
#include <vector>

#include "advice/led_forward_voltages.h"
#include "advice/parts_text.h"
#include "advice/unit_text.h"
#include "advice/worst_case_words.h"

namespace ledcalc {

namespace {

// A typed value within its range, allowing for the boxes' six decimals.
bool Within(double typed, double low, double high)
{
    constexpr double kBoxStep = 1e-6;
    return typed >= low - kBoxStep / 2 && typed <= high + kBoxStep / 2;
}

} // namespace

std::string MismatchText(double typedSupplyVolts, double typedLedVolts, const DesignSpread &spread)
{
    const bool supplyOutside = !Within(typedSupplyVolts, spread.supplyLowVolts, spread.supplyHighVolts);
    const bool ledOutside = !Within(typedLedVolts, spread.ledLowVolts, spread.ledHighVolts);
    std::string text;
    if (supplyOutside) {
        text = "The typed source voltage, " + TypedVoltsText(typedSupplyVolts) +
               ", lies outside the supply range " +
               TypedVoltsRangeText(spread.supplyLowVolts, spread.supplyHighVolts);
    }
    if (ledOutside) {
        text += (text.empty() ? "The typed LED voltage, " : ", and the typed LED voltage, ") +
                TypedVoltsText(typedLedVolts) + ", lies outside the LED range " +
                TypedVoltsRangeText(spread.ledLowVolts, spread.ledHighVolts);
    }
    if (text.empty()) {
        return text;
    }
    // The colours whose typical range holds the typed LED voltage.
    std::vector<std::string> colours;
    for (const ForwardVoltageRange &colour : kTypicalForwardVoltages) {
        if (Within(typedLedVolts, colour.lowVolts, colour.highVolts)) {
            colours.emplace_back(colour.colour);
        }
    }
    std::string named;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        named += (i == 0 ? "" : i + 1 == colours.size() ? " or " : ", ") + colours[i];
    }
    if (ledOutside && !supplyOutside && !named.empty()) {
        return text + ": choose a colour whose range holds it (" + named +
               "), or \"As typed\", under Worst case.";
    }
    if (ledOutside && supplyOutside) {
        return text + ": type them again within their ranges, or choose \"As typed\" under Worst case" +
               (named.empty() ? std::string(".") : " (the LED voltage fits " + named + ").");
    }
    return text + ": type it again within the range, or choose \"As typed\" under Worst case.";
}

std::string LedModelText(double oneLedVolts, const LedCurve &curve)
{
    if (!(curve.ratedAmps > 0)) {
        return {};
    }
    // A twentieth and half again the rated current: the dim and the high
    // corners' neighbourhood.
    const double low = curve.ratedAmps / 20;
    const double high = curve.ratedAmps * 1.5;
    const auto at = [&](double amps) {
        return VoltsText(LedVoltsAt(oneLedVolts, curve, amps)) + " at " + AmpsText(amps);
    };
    return "a typical " + std::string(FiguresOf(FamilyOf(oneLedVolts)).name) + " curve through the typed " +
           TypedVoltsText(oneLedVolts) + " at " + AmpsText(curve.ratedAmps) + ": " + at(low) + ", " +
           at(high) + " (assumed)";
}

std::string DrivingDropText(double typicalVolts, double mostVolts, double amps, std::string_view source)
{
    if (!(amps > 0)) {
        return {};
    }
    const std::string from = " (" + std::string(source) + ")";
    if (mostVolts <= typicalVolts) {
        return "The driving part's drop: " + TypedVoltsText(typicalVolts) + " at " + AmpsText(amps) + from +
               "; the worst case takes it at every corner";
    }
    return "The driving part's drop: " + TypedVoltsText(typicalVolts) + " typical at " + AmpsText(amps) +
           ", up to " + TypedVoltsText(mostVolts) + from +
           "; the worst case takes its most at the lowest corner and its typical at the highest";
}

std::string RangeChoiceText(std::string_view name, double lowVolts, double highVolts)
{
    return std::string(name) + " (" + TypedVoltsRangeText(lowVolts, highVolts) + ")";
}

std::string KeptFromLastText(const std::string &supply, std::optional<double> ambientCelsius)
{
    std::string kept;
    if (!supply.empty()) {
        kept = "the supply, " + supply;
    }
    if (ambientCelsius) {
        kept += (kept.empty() ? "the ambient temperature, " : ", and the ambient temperature, ") +
                CelsiusText(*ambientCelsius);
    }
    if (kept.empty()) {
        return kept;
    }
    return "Kept from the last calculation: " + kept +
           ". The LED range, other drop and current limit start afresh.";
}

} // namespace ledcalc
