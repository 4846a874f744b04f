// The Driver page's chart: the current over the supply for the resistor
// and the best of the other kinds, on the axes every page draws.
#pragma once

#include <vector>

#include "advice/current_chart.h"
#include "advice/drivers/current_drivers.h"

// The driver report's pieces, shared between its files only.
namespace ledcalc::drivers {

// The resistor, then the proposed kind (or none), the others that hold and
// the rest, simplest first, as many as stay readable.
CurrentChart DriversChart(const std::vector<DriverDesign> &designs, const DriverQuestion &question,
                          const DriverDesign *chosen);

} // namespace ledcalc::drivers
