// Where the power goes in the circuit built with a standard part: in the
// resistor, in the LED, and in all from the source.
#pragma once

#include <optional>

#include "advice/standard_parts.h"

namespace ledcalc {

struct CircuitPower {
    double resistorWatts = 0; // as the part's own figure
    double ledWatts = 0;      // LED voltage x the part's current
    double totalWatts = 0;    // source voltage x the part's current
    // LED power over total power, which is LED voltage over source voltage;
    // none when the source gives no power.
    std::optional<double> efficiency;
};

CircuitPower PowerWith(const StandardPart &part, double ledVolts, double sourceVolts);

} // namespace ledcalc
