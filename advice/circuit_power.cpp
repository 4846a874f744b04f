// The circuit's power figures for the current a standard part sets.
#include "advice/circuit_power.h"

namespace ledcalc {

CircuitPower PowerWith(const StandardPart &part, double ledVolts, double sourceVolts)
{
    CircuitPower power;
    power.resistorWatts = part.watts;
    power.ledWatts = ledVolts * part.amps;
    power.totalWatts = sourceVolts * part.amps;
    if (power.totalWatts > 0) {
        power.efficiency = power.ledWatts / power.totalWatts;
    }
    return power;
}

} // namespace ledcalc
