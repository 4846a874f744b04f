// A typed current that no LED of its kind takes is most likely milliamperes
// typed as amperes ("20" for 20 mA, "1000" for 1000 mA): every advice page
// asks about it in the same words, with what the circuit would be at the
// current read as milliamperes. The pages' figures still answer what was
// typed; the question only stands beside them.
#pragma once

#include <string>

#include "advice/standard_parts.h"

namespace ledcalc {

// The largest single power LEDs take up to about 3 A: more is no single LED's
// current, whatever its colour.
constexpr double kMostSingleLedAmps = 3;

// The largest single red-to-yellow (AlInGaP) and infrared power LEDs are
// rated about 1 A; half again over that still leaves room for the odd
// larger one before a current is questioned.
constexpr double kMostRedOrInfraredAmps = 1.5;

// The most current one LED of this forward voltage takes, by its family
// (FamilyOf): kMostRedOrInfraredAmps for red to yellow and infrared,
// kMostSingleLedAmps for the rest, which have power LEDs up to 3 A, and for
// a voltage that is not a positive number.
double MostLedAmps(double oneLedVolts);

// The question where the typed current is more than MostLedAmps, called
// with the values as typed: the source voltage, one LED's forward voltage
// and the current in amperes. "20 A is more than any single LED takes
// (indicator LEDs 1-30 mA, power LEDs up to about 3 A): did you mean 20 mA
// (0.02 A)? That would take 150 Ω (E12), giving 20 mA and 0.06 W in the
// resistor." The part is the series' value at or above the resistance,
// with the LED on its curve, as Standard Parts would give it; left out
// where there is none. Where even the current read as milliamperes is more
// than such an LED takes, the question asks only to check it. Empty where
// the current is one such an LED takes, or is not a positive number.
std::string MilliampsQuestion(double supplyVolts, double oneLedVolts, double amps,
                              ESeries series = ESeries::E12);

} // namespace ledcalc
