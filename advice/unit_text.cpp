// Rounding first and choosing the prefix second is what keeps 0.9996 A from
// showing as "1e+03 mA": the prefix is chosen for the number as it will be
// shown, not as it was computed.
#include "advice/unit_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace ledcalc {
namespace {

constexpr std::array<std::string_view, 4> kAmpsUnits{"nA", "\u00B5A", "mA", "A"};
constexpr std::array<std::string_view, 4> kOhmsUnits{"\u03A9", "k\u03A9", "M\u03A9", "G\u03A9"};

constexpr int kDigits = 3;

// The power of ten of the value's leading digit once it is rounded to three
// significant digits: 999.6 has 3, as it shows as 1000.
int RoundedExponent(double magnitude)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::scientific, kDigits - 1);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    int exponent = 0;
    const std::string_view digits = text.substr(text.find('e') + 1);
    const char *first = digits.data() + (digits.front() == '+' ? 1 : 0);
    std::from_chars(first, digits.data() + digits.size(), exponent);
    return exponent;
}

// 10^(3 steps): multiplied for negative steps, as 0.0132 x 1000 is nearer
// 13.2 than 0.0132 / 0.001.
double InUnit(double value, int steps)
{
    const double power = std::pow(1000.0, std::abs(steps));
    return steps < 0 ? value * power : value / power;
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

} // namespace

const UnitLadder kAmpsLadder{kAmpsUnits, 3, 2};
const UnitLadder kOhmsLadder{kOhmsUnits, 0, 0};

std::string SignificantText(double value)
{
    if (!std::isfinite(value)) {
        return "-";
    }
    const int exponent = value == 0 ? 0 : RoundedExponent(std::abs(value));
    std::array<char, 400> buffer{};
    if (exponent >= kDigits) {
        // Past three whole digits, fixed form would print them all: the
        // three significant ones are padded with zeros instead.
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                          std::chars_format::scientific, kDigits - 1);
        std::string text(buffer.data(), result.ptr);
        text.erase(text.find('e'));
        text.erase(text.find('.'), 1);
        return text + std::string(static_cast<std::size_t>(exponent - kDigits + 1), '0');
    }
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, kDigits - 1 - exponent);
    std::string text(buffer.data(), result.ptr);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::string UnitText(double value, const UnitLadder &ladder)
{
    return UnitRangeText(value, value, ladder);
}

std::string UnitRangeText(double low, double high, const UnitLadder &ladder)
{
    if (!std::isfinite(low) || !std::isfinite(high)) {
        return "-";
    }
    int place = PlaceFor(std::abs(high), ladder);
    std::string highText = SignificantText(InUnit(high, place - ladder.base));
    // Scaling can tip a value a hair under 999.5 over it; the next unit up
    // then shows it as 1.
    double shown = 0;
    std::from_chars(highText.data() + (highText.front() == '-' ? 1 : 0), highText.data() + highText.size(),
                    shown);
    if (shown >= 1000 && place + 1 < static_cast<int>(ladder.units.size())) {
        ++place;
        highText = SignificantText(InUnit(high, place - ladder.base));
    }
    highText += " " + std::string(ladder.units[static_cast<std::size_t>(place)]);
    if (low == high) {
        return highText;
    }
    return SignificantText(InUnit(low, place - ladder.base)) + "-" + highText;
}

} // namespace ledcalc
