// The worst-case arithmetic. The ratings, limiting voltages and derating
// curve are those of a common thick-film chip resistor family (Yageo's RC
// series datasheet: full power to 70 C, linearly down to none at 155 C);
// other families differ a little, which the twofold margin covers.
#include "advice/worst_case.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ledcalc {
namespace {

// Past any figure: a current or a power too large for a double.
constexpr double kLargest = std::numeric_limits<double>::max();

// Where the derating starts and where it reaches zero, in degrees Celsius.
constexpr double kFullPowerCelsius = 70;
constexpr double kNoPowerCelsius = 155;

// A rated power that, derated, holds twice the dissipation.
bool HoldsWithMargin(double ratedWatts, double watts, double ambientCelsius)
{
    return 2 * watts <= ratedWatts * PowerDerating(ambientCelsius) * (1 + kBinaryNoise);
}

} // namespace

const std::array<ChipSize, 7> kChipSizes{{
    {"0402", 1.0 / 16, 50},
    {"0603", 1.0 / 10, 75},
    {"0805", 1.0 / 8, 150},
    {"1206", 1.0 / 4, 200},
    {"1210", 1.0 / 2, 200},
    {"2010", 3.0 / 4, 200},
    {"2512", 1.0, 200},
}};

DesignSpread StringOf(const DesignSpread &oneLed, int leds)
{
    DesignSpread string = oneLed;
    string.ledLowVolts = leds * oneLed.ledLowVolts;
    string.ledHighVolts = leds * oneLed.ledHighVolts;
    string.led = InSeries(oneLed.led, leds);
    return string;
}

double OtherDropAt(const DesignSpread &spread, bool slowest)
{
    return slowest ? spread.otherDropLowVolts.value_or(spread.otherDropVolts) : spread.otherDropVolts;
}

double SourceOhmsAt(const DesignSpread &spread, double supplyVolts)
{
    // Cells' resistance rises as their voltage falls: between the ends it
    // is taken in proportion, beyond them held.
    const double span = spread.supplyHighVolts - spread.supplyLowVolts;
    const double share = span > 0 ? std::clamp((supplyVolts - spread.supplyLowVolts) / span, 0.0, 1.0) : 0;
    return spread.sourceLowOhms + share * (spread.sourceHighOhms - spread.sourceLowOhms);
}

double SpreadAmpsAt(const DesignSpread &spread, double supplyVolts, double ohms, bool slowest)
{
    const double sourceOhms = SourceOhmsAt(spread, supplyVolts);
    const double ledVolts = slowest ? spread.ledHighVolts : spread.ledLowVolts;
    const double otherVolts = OtherDropAt(spread, slowest);
    if (!(spread.led.ratedAmps > 0) && sourceOhms == 0) {
        // A fixed LED voltage: the drop over the resistor, to the last bit.
        const double drop = supplyVolts - ledVolts - otherVolts;
        // A resistance next to nothing passes no more than the largest double.
        return drop > 0 ? std::min(drop / ohms, std::numeric_limits<double>::max()) : 0;
    }
    return LoopAmps(supplyVolts - otherVolts, ohms + sourceOhms, ledVolts, spread.led);
}

WorstCase WorstCaseWith(double standardOhms, ESeries series, const DesignSpread &spread)
{
    const double tolerance = Tolerance(series);
    const double slowOhms = standardOhms * (1 + tolerance);
    const double fastOhms = standardOhms * (1 - tolerance);
    WorstCase worst;
    worst.lowAmps = SpreadAmpsAt(spread, spread.supplyLowVolts, slowOhms, true);
    worst.highAmps = SpreadAmpsAt(spread, spread.supplyHighVolts, fastOhms, false);
    if (spread.led.ratedAmps > 0) {
        worst.mayNotLight = IsDark(spread, worst.lowAmps);
    } else {
        worst.mayNotLight = !(spread.supplyLowVolts - spread.ledHighVolts - OtherDropAt(spread, true) > 0);
    }
    const double highDrop = spread.supplyHighVolts - spread.ledLowVolts - spread.otherDropVolts;
    if (!(spread.led.ratedAmps > 0) && spread.sourceHighOhms == 0) {
        worst.highResistorVolts = highDrop > 0 ? highDrop : 0;
    } else {
        worst.highResistorVolts = std::min(worst.highAmps * fastOhms, kLargest);
    }
    worst.highResistorWatts = std::min(worst.highResistorVolts * worst.highAmps, kLargest);
    return worst;
}

std::optional<double> SafeStandardOhms(ESeries series, const DesignSpread &spread, double limitAmps)
{
    for (const double ohms : StandardValues(series)) {
        if (WorstCaseWith(ohms, series, spread).highAmps <= limitAmps * (1 + kBinaryNoise)) {
            return ohms;
        }
    }
    return std::nullopt;
}

CurrentBounds BoundsFor(double wantedAmps, double limitAmps, double lowestShare)
{
    CurrentBounds bounds;
    if (wantedAmps > 0) {
        bounds.lowestAmps = lowestShare * wantedAmps;
        bounds.capAmps = (1 + kFarOverShare) * wantedAmps;
    }
    if (limitAmps > 0) {
        bounds.capAmps = limitAmps;
        bounds.capIsLimit = true;
    }
    return bounds;
}

BoundsCheck CheckBounds(const WorstCase &worst, const CurrentBounds &bounds)
{
    BoundsCheck check;
    check.dark = worst.mayNotLight;
    check.dim = !check.dark && worst.lowAmps < bounds.lowestAmps * (1 - kBinaryNoise);
    check.over = bounds.capAmps > 0 && worst.highAmps > bounds.capAmps * (1 + kBinaryNoise);
    return check;
}

std::optional<double> HoldingStandardOhms(double checkedOhms, ESeries series, const DesignSpread &spread,
                                          const CurrentBounds &bounds)
{
    const BoundsCheck checked = CheckBounds(WorstCaseWith(checkedOhms, series, spread), bounds);
    if (checked.Holds() || checked.dark || (checked.dim && checked.over)) {
        return std::nullopt;
    }
    // Every current falls as the resistance rises: over the cap a larger
    // value is the way, dim a smaller one, and the first that mends the one
    // end is the kindest to the other.
    std::optional<double> candidate;
    if (checked.over) {
        candidate = SafeStandardOhms(series, spread, bounds.capAmps);
    } else {
        for (const double ohms : StandardValues(series)) {
            const BoundsCheck check = CheckBounds(WorstCaseWith(ohms, series, spread), bounds);
            if (check.dark || check.dim) {
                break;
            }
            candidate = ohms;
        }
    }
    if (candidate && CheckBounds(WorstCaseWith(*candidate, series, spread), bounds).Holds()) {
        return candidate;
    }
    return std::nullopt;
}

bool IsDark(const DesignSpread &spread, double amps)
{
    return spread.led.ratedAmps > 0 ? amps < kDarkShare * spread.led.ratedAmps : !(amps > 0);
}

WorstCase DirectWorstCase(const DesignSpread &spread)
{
    WorstCase worst;
    worst.lowAmps = SpreadAmpsAt(spread, spread.supplyLowVolts, 0, true);
    worst.highAmps = SpreadAmpsAt(spread, spread.supplyHighVolts, 0, false);
    worst.mayNotLight = IsDark(spread, worst.lowAmps);
    return worst;
}

std::optional<double> DirectResistorOhms(ESeries series, const DesignSpread &spread,
                                         const CurrentBounds &bounds)
{
    const BoundsCheck direct = CheckBounds(DirectWorstCase(spread), bounds);
    if (direct.Holds()) {
        return 0.0;
    }
    if (direct.dark || direct.dim) {
        return std::nullopt; // a resistor only takes current away
    }
    const std::optional<double> safe = SafeStandardOhms(series, spread, bounds.capAmps);
    if (safe && CheckBounds(WorstCaseWith(*safe, series, spread), bounds).Holds()) {
        return safe;
    }
    return std::nullopt;
}

double PowerDerating(double ambientCelsius)
{
    if (ambientCelsius <= kFullPowerCelsius) {
        return 1;
    }
    if (ambientCelsius >= kNoPowerCelsius) {
        return 0;
    }
    return (kNoPowerCelsius - ambientCelsius) / (kNoPowerCelsius - kFullPowerCelsius);
}

std::optional<double> RatingWithMargin(double watts, double ambientCelsius)
{
    for (const double rating : kPowerRatings) {
        if (HoldsWithMargin(rating, watts, ambientCelsius)) {
            return rating;
        }
    }
    return std::nullopt;
}

std::optional<ChipSize> ChipFor(double watts, double volts, double ambientCelsius)
{
    for (const ChipSize &chip : kChipSizes) {
        if (HoldsWithMargin(chip.ratedWatts, watts, ambientCelsius) && volts <= chip.limitingVolts) {
            return chip;
        }
    }
    return std::nullopt;
}

} // namespace ledcalc
