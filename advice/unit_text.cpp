// Rounding first and choosing the prefix second is what keeps 0.9996 A from
// showing as "1e+03 mA" and 0.0009995 A from showing as "0.999 mA": the
// prefix is chosen for the number as it will be shown, not as it was
// computed, and the digits are never rescaled once rounded.
#include "advice/unit_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "advice/printed_number.h"

namespace ledcalc {
namespace {

constexpr std::array<std::string_view, 4> kAmpsUnits{"nA", "\u00B5A", "mA", "A"};
constexpr std::array<std::string_view, 4> kOhmsUnits{"\u03A9", "k\u03A9", "M\u03A9", "G\u03A9"};
constexpr std::array<std::string_view, 3> kWattsUnits{"\u00B5W", "mW", "W"};

constexpr int kDigits = 3;

// The power of ten of the value's leading digit once it is rounded to three
// significant digits: 999.6 has 3, as it shows as 1000.
int RoundedExponent(double magnitude)
{
    const std::string printed = ScientificDigits(magnitude, kDigits - 1);
    const std::string_view text(printed);
    int exponent = 0;
    const std::string_view digits = text.substr(text.find('e') + 1);
    const char *first = digits.data() + (digits.front() == '+' ? 1 : 0);
    std::from_chars(first, digits.data() + digits.size(), exponent);
    return exponent;
}

// The place on the ladder whose unit shows this magnitude from 1 to under
// 1000, kept within the ladder's ends.
int PlaceFor(double magnitude, const UnitLadder &ladder)
{
    if (magnitude == 0) {
        return ladder.zeroAt;
    }
    const int exponent = RoundedExponent(magnitude);
    const int steps = exponent >= 0 ? exponent / 3 : -((2 - exponent) / 3);
    return std::clamp(ladder.base + steps, 0, static_cast<int>(ladder.units.size()) - 1);
}

// The value rounded to three significant digits, then multiplied by
// 10^shift, written out in full. The shift moves the decimal point in the
// digits rather than scaling the double, which could carry 999.4999... uA
// over the rounding edge that the digits themselves are under.
std::string ShiftedText(double value, int shift)
{
    if (!std::isfinite(value)) {
        return "-";
    }
    if (value == 0) {
        return "0";
    }
    const std::string printed = ScientificDigits(std::abs(value), kDigits - 1);
    const std::string_view text(printed);
    std::string digits;
    for (const char c : text.substr(0, text.find('e'))) {
        if (c != '.') {
            digits += c;
        }
    }
    // The value is 0.<digits> x 10^point.
    const int point = RoundedExponent(std::abs(value)) + shift + 1;
    std::string shown;
    if (point >= kDigits) {
        shown = digits + std::string(static_cast<std::size_t>(point - kDigits), '0');
    } else if (point > 0) {
        shown = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                digits.substr(static_cast<std::size_t>(point));
    } else {
        shown = "0." + std::string(static_cast<std::size_t>(-point), '0') + digits;
    }
    if (shown.find('.') != std::string::npos) {
        shown.erase(shown.find_last_not_of('0') + 1);
        if (shown.back() == '.') {
            shown.pop_back();
        }
    }
    return value < 0 ? "-" + shown : shown;
}

// The value with a fixed number of decimals, trailing zeros kept.
std::string FixedText(double value, int decimals)
{
    return FixedDigits(value, decimals);
}

// Two ends joined, or one where they are the same.
std::string OneOrRange(double low, double high, std::string (*text)(double), const char *unit)
{
    return low == high ? text(low) + unit : text(low) + "-" + text(high) + unit;
}

} // namespace

const UnitLadder kAmpsLadder{kAmpsUnits, 3, 2};
const UnitLadder kOhmsLadder{kOhmsUnits, 0, 0};
const UnitLadder kWattsLadder{kWattsUnits, 2, 2};

std::string VoltsText(double volts)
{
    return SignificantText(volts) + " V";
}

std::string TypedVoltsText(double volts)
{
    return InputText(volts) + " V";
}

std::string TypedVoltsRangeText(double lowVolts, double highVolts)
{
    return InputText(lowVolts) + "-" + InputText(highVolts) + " V";
}

std::string TypedVoltsOrRangeText(double lowVolts, double highVolts)
{
    return OneOrRange(lowVolts, highVolts, InputText, " V");
}

std::string VoltsRangeText(double lowVolts, double highVolts)
{
    return OneOrRange(lowVolts, highVolts, SignificantText, " V");
}

std::string OneDecimalVoltsRangeText(double lowVolts, double highVolts)
{
    return FixedText(lowVolts, 1) + "-" + FixedText(highVolts, 1) + " V";
}

std::string OhmsText(double ohms)
{
    return UnitText(ohms, kOhmsLadder);
}

std::string PartText(double ohms, ESeries series)
{
    return OhmsText(ohms) + " (" + SeriesName(series) + ")";
}

std::string AmpsText(double amps)
{
    return UnitText(amps, kAmpsLadder);
}

std::string WattsText(double watts)
{
    return SignificantText(watts) + " W";
}

std::string ScaledWattsText(double watts)
{
    return UnitText(watts, kWattsLadder);
}

std::string PercentText(double fraction)
{
    return std::to_string(std::lround(fraction * 100)) + " %";
}

std::string SignificantPercentText(double fraction)
{
    return SignificantText(fraction * 100) + " %";
}

std::string CelsiusText(double celsius)
{
    return InputText(celsius) + " \u00B0C";
}

std::string HoursText(double hours)
{
    constexpr double kHoursPerDay = 24;
    std::string text = SignificantText(hours) + " h";
    if (hours >= 2 * kHoursPerDay) {
        text += " (" + SignificantText(hours / kHoursPerDay) + " days)";
    }
    return text;
}

std::string MilliampHoursText(double milliampHours)
{
    constexpr double kWholeFrom = 100;
    return (milliampHours >= kWholeFrom && milliampHours < 1e15 ? std::to_string(std::llround(milliampHours))
                                                                : SignificantText(milliampHours)) +
           " mAh";
}

std::string InputText(double value)
{
    if (!std::isfinite(value)) {
        return "-";
    }
    return ShortestFixed(value);
}

std::string SignificantText(double value)
{
    return ShiftedText(value, 0);
}

std::string UnitText(double value, const UnitLadder &ladder)
{
    return UnitRangeText(value, value, ladder);
}

std::string UnitTextLike(double value, double like, const UnitLadder &ladder)
{
    if (!std::isfinite(value) || !std::isfinite(like)) {
        return "-";
    }
    const int place = PlaceFor(std::abs(like), ladder);
    return ShiftedText(value, -3 * (place - ladder.base)) + " " +
           std::string(ladder.units[static_cast<std::size_t>(place)]);
}

std::string UnitRangeText(double low, double high, const UnitLadder &ladder)
{
    const RangeTexts parts = UnitRangeParts(low, high, ladder);
    if (parts.unit.empty()) {
        return "-";
    }
    if (low == high) {
        return parts.high + " " + parts.unit;
    }
    // Ends a thousandfold apart each in their own unit: "61.4 nA to 8.60 mA",
    // not "0.0001-8.6000 mA"; so too where the low end is the larger one, as
    // a resistance next to nothing can leave it.
    if (low > 0 && high > 0 && (low * 1000 < high || high * 1000 < low)) {
        return UnitText(low, ladder) + " to " + UnitText(high, ladder);
    }
    return parts.low + "-" + parts.high + " " + parts.unit;
}

RangeTexts UnitRangeParts(double low, double high, const UnitLadder &ladder)
{
    if (!std::isfinite(low) || !std::isfinite(high)) {
        return {"-", "-", ""};
    }
    const int place = PlaceFor(std::abs(high), ladder);
    const int shift = -3 * (place - ladder.base);
    std::string unit(ladder.units[static_cast<std::size_t>(place)]);
    const int highExponent = high == 0 ? 0 : RoundedExponent(std::abs(high)) + shift;
    if (low == high || highExponent >= kDigits) { // one figure, or past the ladder's top
        return {ShiftedText(low, shift), ShiftedText(high, shift), unit};
    }
    // Both ends with the decimals of the high end's three digits ("17.0-20.8
    // mA"), more where a low end above zero would otherwise show as 0.
    int decimals = high == 0 ? 0 : std::max(0, kDigits - 1 - highExponent);
    const double scale = std::pow(10.0, shift);
    constexpr int kMostDecimals = 12;
    while (low != 0 && decimals < kMostDecimals &&
           FixedText(low * scale, decimals).find_first_of("123456789") == std::string::npos) {
        ++decimals;
    }
    // The high end keeps its digits as a figure of its own shows them.
    std::string highText = ShiftedText(high, shift);
    const std::size_t point = highText.find('.');
    const int shown = point == std::string::npos ? 0 : static_cast<int>(highText.size() - point - 1);
    if (shown < decimals) {
        highText += (point == std::string::npos ? "." : "") +
                    std::string(static_cast<std::size_t>(decimals - shown), '0');
    }
    return {FixedText(low * scale, decimals), highText, unit};
}

} // namespace ledcalc
