// The Driver page's verdict: the simplest kind that holds the current, or
// on cells the one the hours choose, with the argument behind it; or why
// none holds, and a simpler LED where one would do.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "advice/drivers/current_drivers.h"

// The driver report's pieces, shared between its files only.
namespace ledcalc::drivers {

// Where a design stands among the designs, for its hours.
std::size_t IndexOf(const std::vector<DriverDesign> &designs, const DriverDesign &design);

// Where hours are given, the supply is cells and the verdict weighs them.
std::string Verdict(const std::vector<DriverDesign> &designs, const DriverQuestion &question,
                    const CellHours *hours);

} // namespace ledcalc::drivers
