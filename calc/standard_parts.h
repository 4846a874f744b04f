// From a computed resistance to a resistor a user can buy: the standard
// values of the E12 and E24 series around it, the current and power each
// gives, a power rating with a 2x margin, and the colour bands.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

namespace ledcalc {

enum class ESeries { E12, E24 };

// The series' values in one decade, as the two significant digits.
std::span<const int> SeriesDigits(ESeries series);

// The range the series tables cover here.
constexpr double kLowestStandardOhms = 1.0;
constexpr double kHighestStandardOhms = 10e6;

// A standard value and what it does at the given drop.
struct StandardPart {
    double ohms = 0;
    double amps = 0;  // drop / ohms
    double watts = 0; // dissipated in the resistor
};

// Common power ratings, smallest first.
constexpr std::array<double, 8> kPowerRatings{0.125, 0.25, 0.5, 1, 2, 3, 5, 10};

// The smallest rating at least twice the dissipation, or none above 10 W.
std::optional<double> RatingWithMargin(double watts);

// Colours of the four bands: two digits, multiplier, tolerance.
std::array<std::string, 4> ColourBands(double standardOhms, ESeries series);

enum class Headroom {
    Unknown, // no drop computed yet
    None,    // drop zero or negative: the LED voltage is at or above the source
    Little,  // drop under 1 V
    Enough,
};

struct PartAdvice {
    double ohms = 0;                       // the computed resistance, drop / current
    std::optional<StandardPart> atOrAbove; // recommended: current at or below the target
    std::optional<StandardPart> below;
    std::optional<double> rating; // for the recommended part; none above 10 W
    Headroom headroom = Headroom::Unknown;
    bool aboveRange = false; // resistance beyond 10 megohms
    bool belowRange = false; // resistance under 1 ohm
};

// Advice for the drop and current of a calculation. Without a positive
// resistance (no drop yet, zero or negative drop) there are no parts.
PartAdvice AdviseParts(std::optional<double> dropVolts, double currentAmps, ESeries series);

} // namespace ledcalc
