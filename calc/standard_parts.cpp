// Standard values around a resistance, the rating with its margin and the
// colour bands, from the literal series tables.
#include "standard_parts.h"

#include <cmath>
#include <vector>

namespace ledcalc {
namespace {

// IEC 60063, as printed: not computed from powers of ten, which would give
// other roundings (27 vs 26, 33 vs 32, 82 vs 83).
constexpr std::array<int, 12> kE12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> kE24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                   33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// Results computed from decimals carry a little binary noise (2.2 / 0.01 is
// 220.00000000000003); within this fraction a value counts as standard.
constexpr double kTolerance = 1e-9;

constexpr std::array<const char *, 10> kDigitColours{"black", "brown", "red",    "orange", "yellow",
                                                     "green", "blue",  "violet", "grey",   "white"};

// Every standard value from 1 ohm to 10 megohms, ascending.
std::vector<double> StandardValues(ESeries series)
{
    std::vector<double> values;
    for (int decade = -1; decade <= 5; ++decade) {
        for (const int digits : SeriesDigits(series)) {
            values.push_back(digits * std::pow(10.0, decade));
        }
    }
    values.push_back(kHighestStandardOhms);
    return values;
}

StandardPart PartAt(double ohms, double drop)
{
    return {ohms, drop / ohms, drop * drop / ohms};
}

} // namespace

std::span<const int> SeriesDigits(ESeries series)
{
    if (series == ESeries::E12) {
        return kE12;
    }
    return kE24;
}

std::optional<double> RatingWithMargin(double watts)
{
    for (const double rating : kPowerRatings) {
        if (2 * watts <= rating * (1 + kTolerance)) {
            return rating;
        }
    }
    return std::nullopt;
}

std::array<std::string, 4> ColourBands(double standardOhms, ESeries series)
{
    // standardOhms = two digits x 10^multiplier, the multiplier from -1 up.
    int multiplier = -1;
    double digits = standardOhms * 10;
    while (digits >= 100 - 0.5) {
        digits /= 10;
        ++multiplier;
    }
    const int twoDigits = static_cast<int>(std::lround(digits));
    return {kDigitColours.at(static_cast<std::size_t>(twoDigits / 10)),
            kDigitColours.at(static_cast<std::size_t>(twoDigits % 10)),
            multiplier < 0 ? "gold" : kDigitColours.at(static_cast<std::size_t>(multiplier)),
            series == ESeries::E12 ? "silver" : "gold"};
}

PartAdvice AdviseParts(std::optional<double> dropVolts, double currentAmps, ESeries series)
{
    PartAdvice advice;
    if (!dropVolts) {
        return advice;
    }
    const double drop = *dropVolts;
    advice.headroom = drop <= 0 ? Headroom::None : drop < 1 ? Headroom::Little : Headroom::Enough;
    if (drop <= 0 || currentAmps <= 0 || !std::isfinite(drop / currentAmps)) {
        return advice;
    }

    advice.ohms = drop / currentAmps;
    advice.belowRange = advice.ohms < kLowestStandardOhms * (1 - kTolerance);
    advice.aboveRange = advice.ohms > kHighestStandardOhms * (1 + kTolerance);
    for (const double value : StandardValues(series)) {
        if (value >= advice.ohms * (1 - kTolerance)) {
            advice.atOrAbove = PartAt(value, drop);
            break;
        }
        advice.below = PartAt(value, drop);
    }
    if (advice.atOrAbove) {
        advice.rating = RatingWithMargin(advice.atOrAbove->watts);
    }
    return advice;
}

} // namespace ledcalc
