// The transistor on a line: what one a line needs where a logic pin cannot
// carry it, and how a chosen or proposed one is driven from a pin: a
// bipolar's base resistor for a forced gain of 10 to 20, a MOSFET's gate at
// the pin's voltage, a high-side switch the pin can turn off.
#pragma once

#include "advice/pulsed/pulsed_design.h"

namespace ledcalc {

// The forced gains a saturated bipolar switch is driven at: enough base
// current to stay saturated whatever its own gain, and not much more.
constexpr double kLeastForcedGain = 10;
constexpr double kMostForcedGain = 20;

// The switch for a line on the low side (sinks) or the high side: a small
// bipolar where it carries the current and the pin its base current at a
// forced gain of 20, else a logic-level MOSFET.
DrivePart ProposedSwitch(PartSide side, double amps, const DrivePartFigures &logicPin);

// A transistor switching a line's current, driven from the logic pin, on a
// supply of this range.
SwitchAdvice AdviseSwitch(DrivePart part, double amps, const DrivePartFigures &logicPin,
                          double supplyLowVolts, double supplyHighVolts);

} // namespace ledcalc
