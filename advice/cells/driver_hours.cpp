// Each kind's run-down, as the battery section runs its own: the same
// cells, capacity and LED curve, so that the two pages agree.
#include "advice/cells/driver_hours.h"

#include <cctype>
#include <string>

namespace ledcalc {

RuntimeQuestion RuntimeOnCells(const DriverQuestion &question, const DriverCells &cells)
{
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    const LedCurve &one = question.worst.spread.led;
    const LedCurve curve = one.ratedAmps > 0 ? one : TypicalCurve(typed.ledVolts, typed.amps);
    const double capacity = cells.capacityMilliampHours > 0 ? cells.capacityMilliampHours
                                                            : TypicalCapacity(KindOf(cells.cells.cell));
    return {cells.cells.cell,
            cells.cells.count,
            capacity,
            question.leds * typed.ledVolts,
            question.worst.spread.otherDropVolts,
            typed.amps,
            question.worst.lowestShare,
            InSeries(curve, question.leds)};
}

namespace {

// "one Li-ion cell" from "One Li-ion cell"; "a 9 V battery" from "9 V battery".
std::string CellsName(const CellPreset &cells)
{
    std::string name(PresetOf(cells.supply).name);
    if (name.empty()) {
        return name;
    }
    if (std::isdigit(static_cast<unsigned char>(name.front())) != 0) {
        return "a " + name;
    }
    name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    return name;
}

} // namespace

CellHours HoursOnCells(const DriverQuestion &question, const std::vector<DriverDesign> &designs,
                       const DriverCells &cells)
{
    CellHours hours;
    hours.cells = CellsName(cells.cells);
    const RuntimeQuestion run = RuntimeOnCells(question, cells);
    for (const DriverDesign &design : designs) {
        std::optional<double> bright;
        // Only the kinds weighed are run down: a run is the costly part.
        if (WeighedOnCells(design)) {
            const RuntimeLoad load = LoadOf(design);
            if (CanRun(run, load)) {
                const Runtime runtime = RunDown(run, load);
                if (!runtime.points.empty()) {
                    bright = runtime.dimFromStart ? 0 : runtime.brightHours;
                }
            }
        }
        hours.brightHours.push_back(bright);
    }
    return hours;
}

DriverReport ReportDriversOn(const DriverQuestion &question, const std::optional<DriverCells> &cells)
{
    if (!cells) {
        return ReportDrivers(question);
    }
    const CellHours hours = HoursOnCells(question, DesignDrivers(question), *cells);
    return ReportDrivers(question, &hours);
}

std::optional<DriverDesign> ProposedOnCells(const DriverQuestion &question, const DriverCells &cells)
{
    const std::vector<DriverDesign> designs = DesignDrivers(question);
    const CellHours hours = HoursOnCells(question, designs, cells);
    const DriverDesign *chosen = ProposedDriver(designs, &hours);
    return chosen == nullptr ? std::nullopt : std::optional<DriverDesign>(*chosen);
}

} // namespace ledcalc
