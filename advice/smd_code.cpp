// SMD resistor codes from a standard value's significant figures.
#include "advice/smd_code.h"

#include <algorithm>
#include <array>

namespace ledcalc {

std::string DigitCode(double standardOhms, ESeries series)
{
    const int significantDigits = SignificantDigits(series);
    const SignificantFigures figures = SplitStandardValue(standardOhms, significantDigits);
    std::string digits = std::to_string(figures.digits);
    if (figures.exponent >= 0) {
        return digits + std::to_string(figures.exponent);
    }
    // A point inside the digits: 47 x 10^-1 is 4R7, 475 x 10^-2 is 4R75.
    const int point = significantDigits + figures.exponent;
    return digits.insert(static_cast<std::size_t>(point), "R");
}

std::optional<std::string> Eia96Code(double standardOhms)
{
    // The multiplier letters from 10^-2 to 10^5 times the three digits.
    constexpr std::array<char, 8> kLetters{'Y', 'X', 'A', 'B', 'C', 'D', 'E', 'F'};
    constexpr int kLowestExponent = -2;

    const SignificantFigures figures = SplitStandardValue(standardOhms, 3);
    const auto e96 = SeriesDigits(ESeries::E96);
    const auto found = std::ranges::find(e96, figures.digits);
    const int letter = figures.exponent - kLowestExponent;
    if (found == e96.end() || letter < 0 || letter >= static_cast<int>(kLetters.size())) {
        return std::nullopt;
    }
    const long place = found - e96.begin() + 1;
    std::string code = place < 10 ? "0" : "";
    return code + std::to_string(place) + kLetters.at(static_cast<std::size_t>(letter));
}

} // namespace ledcalc
