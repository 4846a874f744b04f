// Each driver kind's line of the report: its current, where it regulates,
// its power, efficiency and parts, its own verdict, what it assumes, and
// on cells its hours.
#pragma once

#include <cstddef>
#include <string>

#include "advice/drivers/driver_report.h"

// The driver report's pieces, shared between its files only.
namespace ledcalc::drivers {

// Why a kind cannot be built for the circuit; empty where it can.
std::string RefusalText(const DriverDesign &design, const DriverQuestion &question);

// On cells: how long the design at `at` keeps the LED bright, or why its
// hours are not weighed; empty off cells and where it was not run.
std::string BrightText(const DriverDesign &design, const CellHours *hours, std::size_t at);

// A kind's figures and verdict, all but its hours.
DriverKindReport KindReport(const DriverDesign &design, const DriverQuestion &question);

} // namespace ledcalc::drivers
