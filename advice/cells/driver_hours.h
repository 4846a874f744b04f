// The Driver page on cells: every kind run down on the cells, so that the
// verdict weighs how long each keeps the LED bright rather than the spent
// corner alone, and the battery section proposes the same kind.
#pragma once

#include <optional>
#include <vector>

#include "advice/cells/cells.h"
#include "advice/cells/runtime.h"
#include "advice/drivers/driver_report.h"

namespace ledcalc {

// The cells the supply stands for, with one cell's capacity at a light
// load; 0: the typical one.
struct DriverCells {
    CellPreset cells;
    double capacityMilliampHours = 0;
    bool operator==(const DriverCells &) const = default;
};

// The run-down question of the string on these cells: the typed LED
// voltage times the LEDs, their curve (the family's through the typed point
// where the question has none), the capacity typed or typical.
RuntimeQuestion RuntimeOnCells(const DriverQuestion &question, const DriverCells &cells);

// How long each design weighed on cells keeps the string bright on typical
// cells (the LEDs at their typed voltage, each part at its set value); none
// for the others.
CellHours HoursOnCells(const DriverQuestion &question, const std::vector<DriverDesign> &designs,
                       const DriverCells &cells);

// The drivers' report, weighed by the hours where the supply is cells.
DriverReport ReportDriversOn(const DriverQuestion &question, const std::optional<DriverCells> &cells);

// The kind the Driver page proposes on these cells; none where no kind is
// weighed or holds.
std::optional<DriverDesign> ProposedOnCells(const DriverQuestion &question, const DriverCells &cells);

} // namespace ledcalc
