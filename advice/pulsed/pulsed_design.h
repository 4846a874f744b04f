// A pulsed LED circuit worked out: the peak and average current, the LED's
// voltage at the peak, the resistor sized there with the driving parts'
// drops and checked over the worst case's corners, the current in each
// common line and every limit it meets (pin, port, supply pin, the LED's
// pulse rating), the transistor that takes a common line a pin cannot
// carry, with its base resistor or gate, and the scan's rates.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advice/pulsed/pulsed_question.h"
#include "advice/worst_case.h"

namespace ledcalc {

// One limit the circuit meets: what carries the current, how much at the
// worst case's high corner, and the part's figures.
struct LimitCheck {
    std::string what;     // "each segment's pin", "the port", "each digit's line"
    std::string partName; // "ATmega328P-class pin (5 V)"
    double amps = 0;
    double ratedAmps = 0;   // where its figures hold; 0: none given
    double mostAmps = 0;    // its absolute maximum
    bool takenOver = false; // a proposed transistor carries it instead
    [[nodiscard]] bool Over() const;
    [[nodiscard]] bool OverRated() const;
};

// A transistor that switches a line: its drop at the line's current, and
// what drives its base or gate from a logic pin.
struct SwitchAdvice {
    DrivePart part = DrivePart::SmallNpn;
    double amps = 0;       // the line's current
    double dropVolts = 0;  // its saturation drop or on-resistance times the current, typical
    double logicVolts = 0; // of the pin that drives it
    // A bipolar's base resistor: the range a forced gain of 10 to 20 asks
    // for, the standard value taken from it and the base current it gives.
    double lowBaseOhms = 0;
    double highBaseOhms = 0;
    std::optional<double> baseOhms;
    double baseAmps = 0;
    bool gateFullyOn = true;    // a MOSFET's on-resistance is given at or below the pin's voltage
    bool cannotTurnOff = false; // high side, on a supply above the pin's own
    bool proposed = false;      // the page's proposal, as the chosen part cannot carry the line
    bool forSupply = false;     // proposed as the supply is above the pin's own
};

struct PulsedDesign {
    std::string problem; // why nothing is worked out; empty where it is

    double duty = 1;
    int leds = 1;     // in all
    int lineLeds = 1; // lit at once on one common line
    double peakAmps = 0;
    double averageAmps = 0;
    double ledPeakVolts = 0;     // the typed LED voltage followed up its curve to the peak
    double segmentDropVolts = 0; // the segment part's typical drop at the peak
    double commonDropVolts = 0;  // the common part's (or its transistor's) with every LED of the line lit
    double exactOhms = 0;        // each LED line's resistor at the typed supply, typical parts
    std::optional<double> standardOhms; // the standard value at or above it
    DesignSpread corners;               // the circuit's corners, the parts' drops among them
    WorstCase worst;                    // the standard value's currents at the corners (peak currents)
    CurrentBounds bounds;
    BoundsCheck check;
    double averageWatts = 0; // in each resistor at the high corner, over the whole scan
    std::optional<double> ratingWatts;
    std::optional<ChipSize> chip;

    double lineAmps = 0;        // in each common line, every LED of it lit, at the high corner
    double pulseSeconds = 0;    // how long each pulse lasts
    double scanHertz = 0;       // digits (or LEDs) stepped through per second
    double refreshHertz = 0;    // the whole display (or the PWM) repeated per second
    double allowedPeakAmps = 0; // the LED's rating at this duty and pulse
    bool withinPulseRating = false;

    std::vector<LimitCheck> limits;
    std::optional<SwitchAdvice> segmentSwitch; // where the only or segment part is a transistor
    std::optional<SwitchAdvice> commonSwitch;  // multiplexed: the common line's transistor
    double brightestAmps = 0;                  // the brightness, as a steady current, that every limit keeps
};

// A logic pin stands at most this far above its own supply (its absolute
// maximum): an LED on a higher supply is switched by a transistor.
constexpr double kPinAboveSupplyVolts = 0.5;

// Flicker: a display repeated less often than this flickers to the eye.
constexpr double kLeastFlickerFreeHertz = 100;

PulsedDesign DesignPulsed(const PulsedQuestion &question);

} // namespace ledcalc
