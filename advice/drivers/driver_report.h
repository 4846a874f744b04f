// The drivers compared, in words, for the Driver page and the copied
// summary: the circuit they are judged on, a verdict a hobbyist can build
// from (the simplest kind that holds the current, or why none does), each
// kind with its figures and the assumption behind them, and a chart of the
// current over the supply for the resistor and the best of the others.
#pragma once

#include <string>
#include <vector>

#include "advice/current_chart.h"
#include "advice/drivers/current_drivers.h"

namespace ledcalc {

struct DriverKindReport {
    DriverKind kind = DriverKind::Resistor;
    std::string title;      // "Two-terminal current regulator, 20 mA"
    std::string current;    // "18.0-22.0 mA"
    std::string regulates;  // "from 12 V, above the lowest supply (11 V)"
    std::string power;      // "up to 0.198 W: a small package holds it"
    std::string efficiency; // "75 %", at the typed supply
    std::string parts;      // "1"
    std::string verdict;    // "holds", or where and why not
    std::string assumes;    // its typical figures, or the user's
    std::string bright;     // on cells: "123 h on typical cells"; else empty
    bool holds = false;
};

struct DriverReport {
    std::string mismatch;                // a typed voltage outside its range; all else empty then
    std::string problem;                 // set where nothing can be compared; all else empty then
    std::string circuit;                 // what every kind is judged on
    std::string verdict;                 // the kind to use, or why none holds
    std::string currentQuestion;         // MilliampsQuestion of the typed values, beside anything else
    std::vector<DriverKindReport> kinds; // simplest first
    std::string general;                 // what every model assumes
    CurrentChart chart;                  // the resistor and up to three others
};

// A kind's name: "Series resistor", "Two-terminal current regulator", ...;
// a switching driver's by its topology.
std::string DriverKindName(DriverKind kind, Topology topology = Topology::None);

// A design's name: its kind's, with "(or a charge pump)" where one serves
// the supply and current as well.
std::string DesignName(const DriverDesign &design);

// Where the supply is cells, hours holds how long each design keeps the
// LED bright, and the verdict weighs them.
DriverReport ReportDrivers(const DriverQuestion &question, const CellHours *hours = nullptr);

// The section the copied summary ends with.
std::string DriversSummary(const DriverQuestion &question, const DriverReport &report);

} // namespace ledcalc
