// Battery life in words, for the worst-case page when a cell preset is
// chosen and for the copied summary: the cells and their typical figures,
// for the part the page checks (and the driver the Driver page proposes
// instead, where it proposes one) the hours the LED stays bright enough,
// the hours until the cells are spent or the LED goes dark and the charge
// used, the plain estimate beside them, a line where the cells are asked
// for more than they give steadily, and a chart of the LED current and the
// cells' voltage over the hours.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advice/cells/cells.h"
#include "advice/current_chart.h"
#include "advice/standard_parts.h"
#include "advice/worst_case_question.h"

namespace ledcalc {

struct BatteryQuestion {
    WorstCaseQuestion worst; // the typed values, the other drop, the limit, the lowest share
    ESeries series = ESeries::E12;
    std::optional<double> checkedOhms; // the part the worst-case page checks; 0: none is needed
    CellPreset cells;
    double capacityMilliampHours = 0; // one cell's at a light load; 0: the typical one
};

struct LoadLife {
    std::string title;  // "With 27 Ω (E12)", "With no resistor"
    std::string bright; // "9.57 h, until the current falls under the lowest acceptable 10 mA"
    std::string end;    // "38.2 h, when the cell reaches its end voltage (2 V)"
    std::string charge; // "205 mAh of 225 mAh"
    // Where the worst corner (the LED at its highest voltage, the part at
    // its slowest) dims well before typical parts do: its bright hours.
    std::string worst; // "an LED of 2.2 V, the resistor 10 % high: bright enough 31.2 h, ...; ends 33 h"
};

struct BatteryReport {
    std::string problem;    // where nothing can be run; all else empty then
    std::string cells;      // the cells and the figures assumed for them
    std::string basis;      // the hours follow typical parts, and which
    std::string plain;      // "11.3 h: 225 mAh over the wanted 20 mA, the usual estimate"
    std::string overSteady; // where the fresh cells are asked for more than they give steadily
    std::vector<LoadLife> loads;
    CurrentChart chart; // the LED current over hours, a line for each load, the cells' voltage
};

BatteryReport ReportBattery(const BatteryQuestion &question);

// The section the copied summary adds.
std::string BatterySummary(const BatteryReport &report);

} // namespace ledcalc
