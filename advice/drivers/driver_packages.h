// How a driver's regulating part takes its power: the package of its kind
// that holds it with a twofold margin, or a heatsink, or a larger part.
#pragma once

#include "advice/drivers/current_drivers.h"

// The drivers' models' pieces, shared between their files only.
namespace ledcalc::drivers {

// The temperature parts are rated at.
constexpr double kRatedCelsius = 25;

// A switching driver's losses, shared by its parts.
PartLoad SwitchingLoad(double watts, double ambientCelsius);

// The smallest of the kind's packages that takes the regulating part's
// power with the twofold margin, or a TO-220 on the heatsink it needs.
void ChoosePackage(DriverDesign &design, double ambientCelsius);

// A resistor: a small part, a power resistor, one on a heatsink, or none.
PartLoad ResistorLoad(double watts, double ambientCelsius);

} // namespace ledcalc::drivers
