// Words and numbers for the standard-parts advice, written with std::to_chars
// so that the user's locale never changes the decimal point.
#include "parts_text.h"

#include <charconv>
#include <cmath>

namespace ledcalc {
namespace {

// A value to three significant digits, without trailing zeros.
std::string ThreeDigits(double value)
{
    // The longest text three significant digits can give, such as "-1.23e-308", fits easily, so
    // the result's error code needs no test.
    std::array<char, 32> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 3);
    // std::to_chars writes no terminating null, so the string is built from the two ends of the
    // written text.
    return {buffer.data(), result.ptr};
}

} // namespace

std::string OhmsText(double ohms)
{
    // The largest unit is tried first: 4700 fails this test, passes the next and becomes "4.7 kΩ".
    if (ohms >= 1e6) {
        return ThreeDigits(ohms / 1e6) + " M\u03A9";
    }
    if (ohms >= 1e3) {
        return ThreeDigits(ohms / 1e3) + " k\u03A9";
    }
    return ThreeDigits(ohms) + " \u03A9";
}

std::string AmpsText(double amps)
{
    // The magnitude picks the unit, so a negative current is scaled like a positive one: 0.0132
    // gives "13.2 mA" and -0.02 gives "-20 mA".
    if (std::abs(amps) < 1) {
        return ThreeDigits(amps * 1e3) + " mA";
    }
    return ThreeDigits(amps) + " A";
}

std::string WattsText(double watts)
{
    return ThreeDigits(watts) + " W";
}

std::string RatingText(double rating)
{
    // Works for ratings whose reciprocal is whole, as in kPowerRatings: 0.125 gives 1 / 0.125 = 8,
    // so "1/8 W". A rating such as 0.3 would be shown as "1/3 W".
    if (rating < 1) {
        return "1/" + std::to_string(std::lround(1 / rating)) + " W";
    }
    return std::to_string(std::lround(rating)) + " W";
}

std::string BandsText(const std::array<std::string, 4> &bands)
{
    return bands[0] + ", " + bands[1] + ", " + bands[2] + ", " + bands[3];
}

std::string HeadroomHint(Headroom headroom)
{
    switch (headroom) {
    case Headroom::None:
        return "No series resistor can set this current: the LED voltage is at or above the source voltage.";
    case Headroom::Little:
        return "Little headroom: with under 1 V across the resistor, the current will vary strongly with "
               "the LED's forward voltage.";
    // Unknown and Enough both end here, so an empty hint does not tell a missing drop from an
    // ample one.
    default:
        return {};
    }
}

std::string SeriesName(ESeries series)
{
    return series == ESeries::E12 ? "E12" : "E24";
}

std::string ResultsSummary(const ResultsSummaryInput &input)
{
    std::string text = "LED series resistor\n";
    text += "Source voltage: " + input.sourceVolts + " V\n";
    text += "LED voltage: " + input.ledVolts + " V\n";
    text += "LED current: " + input.currentAmps + " A\n";
    text += "Voltage drop: " + input.dropVolts + " V\n";
    text += "Resistance: " + input.ohms + " ohms\n";
    text += "Resistor wattage: " + input.watts + " W\n";
    const PartAdvice &advice = input.advice;
    // AdviseParts leaves atOrAbove empty without a positive resistance or above the highest
    // standard value. The rating belongs to that part, so it is mentioned only inside this branch.
    if (advice.atOrAbove) {
        text += "Standard part (" + SeriesName(input.series) + "): " + OhmsText(advice.atOrAbove->ohms) +
                ", giving " + AmpsText(advice.atOrAbove->amps) + "\n";
        text += advice.rating ? "Power rating: " + RatingText(*advice.rating) + " (2x margin)\n"
                              : std::string("Power rating: no single common resistor fits\n");
    } else {
        text += "Standard part: -\n";
    }
    return text;
}

} // namespace ledcalc
