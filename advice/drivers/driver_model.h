// What every driver's model shares: the figures it is judged with, where
// it regulates from, its power in a linear part, and its judgement over the
// supply range once its currents are set.
#pragma once

#include "advice/drivers/current_drivers.h"

// The drivers' models' pieces, shared between their files only.
namespace ledcalc::drivers {

// The user's own figures for their kind, else the kind's typical ones.
DriverFigures FiguresFor(const DriverQuestion &question, DriverKind kind);

// The supply from which the slowest corner has its headroom: the LEDs'
// highest voltage at that current, the other drop, the headroom and what
// the source's own resistance takes at its lowest voltage.
double RegulatesFrom(const DesignSpread &string, double headroomVolts, double slowAmps);

// What every kind works out the same way once its regulated currents are
// set: the range over the supply, the bounds, the efficiency of a linear
// part at the typed supply.
void Judge(DriverDesign &design, const DriverQuestion &question);

// A linear regulator's power at its worst corner: the highest supply, the
// lowest LED voltage, its fastest current; less what its set resistor takes.
void LinearPower(DriverDesign &design, const DriverQuestion &question, double setVolts, double mostVolts);

} // namespace ledcalc::drivers
