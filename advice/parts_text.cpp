// Words for the standard-parts advice, their figures written by the unit
// texts so that the user's locale never changes the decimal point.
#include "advice/parts_text.h"

#include <cmath>

#include "advice/smd_code.h"
#include "advice/unit_text.h"

namespace ledcalc {

std::string ToleranceText(ESeries series)
{
    return "\u00B1" + PercentText(Tolerance(series));
}

std::string CurrentRangeText(const CurrentRange &range, ESeries series)
{
    return UnitRangeText(range.lowAmps, range.highAmps, kAmpsLadder) + " (" + ToleranceText(series) + ")";
}

std::string RatingText(double rating)
{
    if (rating < 1) {
        // The fraction with the smallest denominator: 1/8, 3/4, 1/16.
        constexpr int kMostDenominator = 100;
        for (int denominator = 2; denominator <= kMostDenominator; ++denominator) {
            const double numerator = std::round(rating * denominator);
            if (numerator >= 1 && std::abs(rating * denominator - numerator) < 1e-9 * denominator) {
                return std::to_string(static_cast<int>(numerator)) + "/" + std::to_string(denominator) + " W";
            }
        }
        return SignificantText(rating) + " W";
    }
    return SignificantText(rating) + " W";
}

std::string LeadedRatingText(double rating)
{
    return RatingText(rating) + " leaded";
}

std::string BandsText(const std::vector<std::string> &bands)
{
    std::string text;
    for (const std::string &band : bands) {
        text += (text.empty() ? "" : ", ") + band;
    }
    return text;
}

std::string SmdText(double standardOhms, ESeries series)
{
    std::string text = DigitCode(standardOhms, series);
    if (SignificantDigits(series) == 3) {
        if (const auto eia96 = Eia96Code(standardOhms)) {
            text += ", EIA-96: " + *eia96;
        }
    }
    return text;
}

std::string ResultText(const std::string &ohmsText, const PartAdvice &advice)
{
    // The computed value as computed (1.8 Ω), not the box's whole ohms (2).
    std::string text = (advice.ohms > 0 ? OhmsText(advice.ohms) : ohmsText + " \u03A9") + " calculated";
    if (advice.atOrAbove) {
        text += "; use " + OhmsText(advice.atOrAbove->ohms);
    }
    return text;
}

std::string HeadroomHint(Headroom headroom)
{
    switch (headroom) {
    case Headroom::None:
        return "No series resistor can set this current: the LED voltage is at or above the source voltage. "
               "Worst case (Alt+W) checks the LED straight on the source.";
    case Headroom::Little:
        return "Little headroom: with under 1 V across the resistor, the current will vary strongly with "
               "the LED's forward voltage.";
    default:
        return {};
    }
}

std::string ResultsSummary(const ResultsSummaryInput &input)
{
    std::string text = "LED series resistor\n";
    text += "Source voltage: " + input.sourceVolts + " V\n";
    text += "LED voltage: " + input.ledVolts + " V\n";
    text += "LED current: " + input.currentAmps + " A\n";
    if (!input.currentQuestion.empty()) {
        text += "Note: " + input.currentQuestion + "\n";
    }
    text += "Voltage drop: " + input.dropVolts + " V\n";
    text += "Resistance: " + input.ohms + " \u03A9\n";
    text += "Resistor wattage: " + input.watts + " W\n";
    const PartAdvice &advice = input.advice;
    if (!advice.atOrAbove) {
        return text + "Standard part: -\n";
    }
    const StandardPart &part = *advice.atOrAbove;
    text += "Standard part (" + SeriesName(input.series) + ", " + ToleranceText(input.series) +
            "): " + OhmsText(part.ohms) + ", giving " + AmpsText(part.amps) + "\n";
    if (advice.currentRange) {
        text += "Current over tolerance: " + CurrentRangeText(*advice.currentRange, input.series) + "\n";
    }
    if (advice.below) {
        text +=
            "Next below: " + OhmsText(advice.below->ohms) + ", giving " + AmpsText(advice.below->amps) + "\n";
    }
    text += "Colours: " + BandsText(ColourBands(part.ohms, input.series)) + "\n";
    text += "SMD code: " + SmdText(part.ohms, input.series) + "\n";
    text += advice.rating ? "Power rating: " + LeadedRatingText(*advice.rating) +
                                " (2x margin, at the typed " + input.sourceVolts + " V)\n"
                          : std::string("Power rating: no single common resistor fits\n");
    if (input.power) {
        text += "Power: resistor " + WattsText(input.power->resistorWatts) + ", LED " +
                WattsText(input.power->ledWatts) + ", total " + WattsText(input.power->totalWatts) + "\n";
        if (input.power->efficiency) {
            text += "Efficiency: " + PercentText(*input.power->efficiency) + "\n";
        }
    }
    return text;
}

} // namespace ledcalc
