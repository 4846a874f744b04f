// The circuit at its worst: the LED current and the resistor's load when
// the supply, the LED's forward voltage, another drop in the loop and the
// resistor's tolerance all sit at their unkindest ends; the currents a
// design must keep between and whether a part does; the standard value to
// use instead; the power rating and chip size after derating for the
// ambient temperature.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "advice/led_model.h"
#include "advice/standard_parts.h"

namespace ledcalc {

// The LED voltages are the spread at the LEDs' rated current; away from it
// their voltage follows the curve. A source with a resistance of its own
// (cells) has it at each end: the most where its voltage is lowest. A
// driving part's drop differs from part to part, not with the supply: its
// most at the lowest corner, its typical at the highest, each whatever the
// supply, and so apart from the source's resistance.
struct DesignSpread {
    double supplyLowVolts = 0, supplyHighVolts = 0;
    double ledLowVolts = 0, ledHighVolts = 0;
    double otherDropVolts = 0; // a transistor's saturation voltage, a logic pin's drop
    LedCurve led;              // of the LEDs the voltages are of
    double sourceLowOhms = 0;  // the source's own resistance at its lowest voltage
    double sourceHighOhms = 0; // and at its highest
    // At the lowest corner, where it is more than otherDropVolts: a driving
    // part's most drop; none: otherDropVolts there too.
    std::optional<double> otherDropLowVolts;
    bool operator==(const DesignSpread &) const = default;
};

// The other drop at the lowest corner (slowest) or the highest.
double OtherDropAt(const DesignSpread &spread, bool slowest);

// The same circuit with a string of LEDs of that one LED's spread.
DesignSpread StringOf(const DesignSpread &oneLed, int leds);

// Under this share of its rated current an LED gives no light worth the
// name: it is dark.
constexpr double kDarkShare = 0.001;

// Whether the LEDs of a spread are dark at a current: on their curve under
// kDarkShare of their rated current, at a fixed voltage at none.
bool IsDark(const DesignSpread &spread, double amps);

// The current through the LEDs of a spread at a supply voltage, through a
// resistance (a resistor at a corner of its tolerance, or none), at the
// LEDs' highest voltage (slowest) or their lowest; the source's own
// resistance in proportion between the ends of its range.
double SpreadAmpsAt(const DesignSpread &spread, double supplyVolts, double ohms, bool slowest);

// The source's own resistance at a supply voltage, as SpreadAmpsAt takes it.
double SourceOhmsAt(const DesignSpread &spread, double supplyVolts);

struct WorstCase {
    double lowAmps = 0;           // at the lowest supply, the highest LED voltage and R (1 + t)
    double highAmps = 0;          // at the highest supply, the lowest LED voltage and R (1 - t)
    double highResistorVolts = 0; // across R (1 - t) there
    double highResistorWatts = 0; // highResistorVolts x highAmps
    bool mayNotLight = false;     // the low corner dark: under kDarkShare of the rated current (with a
                                  // fixed LED voltage: no drop left for the resistor)
};

// R is the standard value, t the series' tolerance.
WorstCase WorstCaseWith(double standardOhms, ESeries series, const DesignSpread &spread);

// The currents a design must keep between at every corner: at least the
// lowest acceptable one (a share of the wanted current), and at most the
// cap: the LED's limit where one is typed, else a current so far over the
// wanted one that the user is asked for the limit.
struct CurrentBounds {
    double lowestAmps = 0; // 0 without a wanted current
    double capAmps = 0;    // 0: no cap (neither a limit nor a wanted current)
    bool capIsLimit = false;
};

// How far over the wanted current a part may go, without a typed limit,
// before the advice asks for the LED's limit: common indicator LEDs run at
// 20 mA and are rated for 30 mA at most.
constexpr double kFarOverShare = 0.5;

CurrentBounds BoundsFor(double wantedAmps, double limitAmps, double lowestShare);

// Where a range of currents leaves the bounds: dark (nothing left for the
// resistor at the lowest supply), dim (under the lowest acceptable
// current) or over the cap. A part holds where none of them is true.
struct BoundsCheck {
    bool dark = false;
    bool dim = false;
    bool over = false;
    [[nodiscard]] bool Holds() const { return !dark && !dim && !over; }
};

BoundsCheck CheckBounds(const WorstCase &worst, const CurrentBounds &bounds);

// The standard value to use where the checked part does not hold: over the
// cap, the smallest value within it; dim, the largest value that keeps the
// lowest acceptable current; in either case only if that value holds. None
// where the checked part holds, or no value of the series does.
std::optional<double> HoldingStandardOhms(double checkedOhms, ESeries series, const DesignSpread &spread,
                                          const CurrentBounds &bounds);

// The smallest standard value of the series from 1 ohm to 10 Mohm whose
// highAmps is at most the limit (with the same allowance for binary noise as
// the neighbour search); none if no value is.
std::optional<double> SafeStandardOhms(ESeries series, const DesignSpread &spread, double limitAmps);

// An LED at or above its source's voltage, with no resistor: the current it
// takes straight from the source (whose own resistance and the LED's hold
// it) at the corners, as a worst case with R = 0.
WorstCase DirectWorstCase(const DesignSpread &spread);

// The resistor such an LED needs: 0 where none is, the smallest standard
// value that holds where the current is over the cap; none where no value
// holds (the LED too dim even straight on the source).
std::optional<double> DirectResistorOhms(ESeries series, const DesignSpread &spread,
                                         const CurrentBounds &bounds);

// The ambient temperatures the advice takes, those of common parts' ratings.
constexpr double kLowestAmbientCelsius = -55;
constexpr double kHighestAmbientCelsius = 155;

// The share of its rated power a resistor may dissipate: 1 up to 70 C,
// falling linearly to 0 at 155 C.
double PowerDerating(double ambientCelsius);

// The smallest of kPowerRatings at least twice the watts after derating;
// none if none.
std::optional<double> RatingWithMargin(double watts, double ambientCelsius);

struct ChipSize {
    std::string_view name;
    double ratedWatts;
    double limitingVolts;
};

// Common thick-film chip ratings, smallest first.
extern const std::array<ChipSize, 7> kChipSizes;

// The smallest chip whose derated rating is at least twice the watts and
// whose limiting voltage is at least the volts; none if none.
std::optional<ChipSize> ChipFor(double watts, double volts, double ambientCelsius);

} // namespace ledcalc
