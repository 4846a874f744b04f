// Battery-life texts and chart, written with the same unit helpers and
// chart content as the other pages.
#include "advice/cells/battery_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "advice/cells/driver_hours.h"
#include "advice/cells/runtime.h"
#include "advice/drivers/driver_report.h"
#include "advice/parts_text.h"
#include "advice/question_check.h"
#include "advice/unit_text.h"

namespace ledcalc {
namespace {

// "step-up-down switching driver" from "Step-up-down switching driver".
std::string Lowered(std::string name)
{
    if (!name.empty()) {
        name.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(name.front())));
    }
    return name;
}

// The Driver page's question for this one LED.
DriverQuestion DriversOf(const BatteryQuestion &question)
{
    DriverQuestion drivers;
    drivers.worst = question.worst;
    drivers.series = question.series;
    drivers.checkedOhms = question.checkedOhms;
    return drivers;
}

// The same run-down question as the Driver page's for one LED, so that
// both agree.
RuntimeQuestion RuntimeOf(const BatteryQuestion &question)
{
    return RuntimeOnCells(DriversOf(question), {question.cells, question.capacityMilliampHours});
}

// The driver the Driver page proposes for this LED on these cells, where
// it is not the resistor.
std::optional<DriverDesign> ProposedDriver(const BatteryQuestion &question)
{
    const std::optional<DriverDesign> proposed =
        ProposedOnCells(DriversOf(question), {question.cells, question.capacityMilliampHours});
    if (!proposed || proposed->kind == DriverKind::Resistor) {
        return std::nullopt;
    }
    return proposed;
}

std::string CellsText(const BatteryQuestion &question)
{
    const CellKind &kind = KindOf(question.cells.cell);
    const std::string capacity = question.capacityMilliampHours > 0
                                     ? MilliampHoursText(question.capacityMilliampHours) + " (yours)"
                                     : MilliampHoursText(TypicalCapacity(kind));
    const int count = question.cells.count;
    const std::string fresh = VoltsText(count * kind.curve.front().volts);
    const std::string end = VoltsText(count * kind.curve.back().volts);
    return std::string(PresetOf(question.cells.supply).name) + " (" + std::string(kind.name) +
           "): " + capacity + (count > 1 ? " each" : "") + " at a light load, " + fresh +
           " fresh (open circuit) down to " + end + ", about " +
           OhmsText(count * kind.resistance.front().ohms) + " inside rising to " +
           OhmsText(count * kind.resistance.back().ohms) + " as " +
           (count > 1 ? "they empty" : "it empties") + " (typical figures)";
}

// "31.2 h, until the current falls under the lowest acceptable 7.5 mA",
// or "never: ...", or "the whole ...".
std::string BrightText(const Runtime &runtime, const std::string &lowest)
{
    if (runtime.dimFromStart) {
        return "never: " + AmpsText(runtime.points.front().ledAmps) +
               " at first, under the lowest acceptable " + lowest;
    }
    if (runtime.brightHours >= runtime.endHours && !runtime.endsDark) {
        return "the whole " + HoursText(runtime.endHours) + ", above the lowest acceptable " + lowest;
    }
    return HoursText(runtime.brightHours) + ", until the current falls under the lowest acceptable " + lowest;
}

// The run-down at the worst corner: the LED at the top of its range, a
// resistor at the top of its tolerance, a regulator at its slowest.
Runtime WorstRun(const BatteryQuestion &question, RuntimeLoad load, const std::optional<DriverDesign> &driver)
{
    RuntimeQuestion run = RuntimeOf(question);
    run.ledVolts = question.worst.spread.ledHighVolts;
    if (driver) {
        load.setAmps = driver->slowAmps;
    } else {
        load.ohms *= 1 + Tolerance(question.series);
    }
    return RunDown(run, load);
}

// "an LED of 2.2 V, the resistor 10 % high: bright enough 31.2 h, until
// ...; ends 33 h", where the
// worst corner's verdict is another than typical parts' (dim before the
// end where they are bright to it), or its hours well under theirs.
std::string WorstText(const Runtime &typical, const Runtime &worst, const BatteryQuestion &question,
                      bool driver)
{
    const auto bright = [](const Runtime &runtime) { return runtime.dimFromStart ? 0 : runtime.brightHours; };
    const auto whole = [](const Runtime &runtime) {
        return !runtime.dimFromStart && runtime.brightHours >= runtime.endHours && !runtime.endsDark;
    };
    const bool differs = whole(typical) != whole(worst) || typical.dimFromStart != worst.dimFromStart ||
                         bright(worst) < bright(typical) * (1 - kHoursShare);
    if (worst.points.empty() || !differs) {
        return {};
    }
    const RuntimeQuestion run = RuntimeOf(question);
    const std::string part =
        driver ? "the driver at its slowest"
        : question.checkedOhms.value_or(0) > 0
            ? "the resistor " + SignificantPercentText(Tolerance(question.series)) + " high"
            : "no resistor";
    return "an LED of " + VoltsText(question.worst.spread.ledHighVolts) + ", " + part + ": bright enough " +
           BrightText(worst, AmpsText(run.lowestShare * run.wantedAmps)) + "; ends " +
           HoursText(worst.endHours);
}

LoadLife LifeOf(std::string title, const Runtime &runtime, const BatteryQuestion &question)
{
    const RuntimeQuestion run = RuntimeOf(question);
    const CellKind &kind = KindOf(question.cells.cell);
    const std::string lowest = AmpsText(run.lowestShare * run.wantedAmps);
    LoadLife life;
    life.title = std::move(title);
    life.bright = BrightText(runtime, lowest);
    const bool many = question.cells.count > 1;
    if (runtime.endsDark) {
        life.end = HoursText(runtime.endHours) + ", when the LED goes dark (under " +
                   AmpsText(kDarkShare * run.wantedAmps) + ", a thousandth of the wanted " +
                   AmpsText(run.wantedAmps) + "); " + (many ? "the cells are" : "the cell is") + " not spent";
    } else {
        life.end = HoursText(runtime.endHours) +
                   (many ? ", when the cells reach their" : ", when the cell reaches its") +
                   " end voltage (" + VoltsText(question.cells.count * kind.curve.back().volts) + ")";
    }
    life.charge = MilliampHoursText(runtime.chargeMilliampHours) + " of " +
                  MilliampHoursText(run.capacityMilliampHours);
    return life;
}

// A load's LED current over the hours, as a band that is a line.
ChartBand LineOf(std::string name, const Runtime &runtime)
{
    ChartBand band;
    band.name = std::move(name);
    for (const RuntimePoint &point : runtime.points) {
        band.slowest.push_back({point.hours, point.ledAmps});
    }
    band.fastest = band.slowest;
    return band;
}

// "27 Ω (E12): 20.5 mA at first, 9.96 mA after 9.57 h, dark after 14.1 h".
std::string LineInWords(const std::string &name, const Runtime &runtime, double lowestAmps)
{
    std::string text = name + ": " + AmpsText(runtime.points.front().ledAmps) + " at first";
    if (!runtime.dimFromStart && runtime.brightHours < runtime.endHours) {
        text += ", under " + AmpsText(lowestAmps) + " after " + HoursText(runtime.brightHours);
    }
    return text + (runtime.endsDark ? ", dark after " : ", spent after ") + HoursText(runtime.endHours);
}

CurrentChart ChartOf(const BatteryQuestion &question,
                     const std::vector<std::pair<std::string, Runtime>> &runs)
{
    const RuntimeQuestion run = RuntimeOf(question);
    double hours = 0;
    double top = 0;
    for (const auto &[name, runtime] : runs) {
        hours = std::max(hours, runtime.endHours);
        for (const RuntimePoint &point : runtime.points) {
            top = std::max(top, point.ledAmps);
        }
    }
    CurrentChart chart;
    const std::optional<ChartAxis> across = RoundAxis(0, hours, 1, "Time (h)");
    const std::vector<ChartLine> lines = CurrentLines(run.wantedAmps, 0, run.lowestShare);
    for (const ChartLine &line : lines) {
        top = std::max(top, line.amps);
    }
    const std::optional<AmpsScale> amps = CurrentAxis(top);
    const Runtime &first = runs.front().second;
    double highestVolts = 0;
    for (const RuntimePoint &point : first.points) {
        highestVolts = std::max(highestVolts, point.cellVolts);
    }
    const std::optional<ChartAxis> volts = RoundAxis(0, highestVolts, 1, "Cell voltage (V)");
    if (!across || !amps || !volts) {
        return chart;
    }
    chart.across = *across;
    chart.acrossUnit = "h";
    chart.amps = amps->axis;
    chart.showsRange = false;
    chart.lines = lines;
    chart.description = "LED current over " + HoursText(hours) + " on " +
                        Lowered(std::string(PresetOf(question.cells.supply).name)) + ". ";
    for (const auto &[name, runtime] : runs) {
        chart.bands.push_back(LineOf(name, runtime));
        chart.description += LineInWords(name, runtime, run.lowestShare * run.wantedAmps) + ". ";
    }
    ChartSeries cells;
    cells.name = question.cells.count > 1 ? "cells' voltage" : "cell voltage";
    cells.unit = "V";
    cells.axis = *volts;
    for (const RuntimePoint &point : first.points) {
        cells.values.push_back({point.hours, point.cellVolts});
    }
    chart.description += "The " + cells.name + " falls from " + VoltsText(first.points.front().cellVolts) +
                         " to " + VoltsText(first.points.back().cellVolts) + ".";
    chart.right = std::move(cells);
    return chart;
}

std::string ProblemWith(const BatteryQuestion &question)
{
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    if (!question.checkedOhms || !(typed.amps > 0)) {
        return kNoCalculationText;
    }
    const RuntimeLoad load{DriverKind::Resistor, Topology::None, *question.checkedOhms, 0, 0};
    if (!CanRun(RuntimeOf(question), load)) {
        return "Every input must be a number, and the capacity above 0.";
    }
    return {};
}

} // namespace

BatteryReport ReportBattery(const BatteryQuestion &question)
{
    BatteryReport report;
    report.problem = ProblemWith(question);
    if (!report.problem.empty()) {
        return report;
    }
    const RuntimeQuestion run = RuntimeOf(question);
    const CellKind &kind = KindOf(question.cells.cell);
    std::vector<std::pair<std::string, Runtime>> runs;
    // ProblemWith has made sure a part is checked.
    const double checkedOhms = question.checkedOhms.value_or(0);
    // None where the LED is at or above the cells: theirs and the LED's own
    // resistance hold the current.
    const bool none = !(checkedOhms > 0);
    const std::string resistor = none ? std::string("No resistor") : PartText(checkedOhms, question.series);
    const RuntimeLoad resistorLoad{DriverKind::Resistor, Topology::None, checkedOhms, 0, 0};
    runs.emplace_back(resistor, RunDown(run, resistorLoad));
    if (runs.back().second.points.empty() || !std::isfinite(PlainEstimateHours(run))) {
        report.problem = "The current is too small for the cells' hours to be counted.";
        return report;
    }
    report.loads.push_back(
        LifeOf(none ? std::string("With no resistor") : "With " + resistor, runs.back().second, question));
    report.loads.back().worst =
        WorstText(runs.back().second, WorstRun(question, resistorLoad, std::nullopt), question, false);
    if (const std::optional<DriverDesign> driver = ProposedDriver(question)) {
        const std::string name = DesignName(*driver);
        const Runtime runtime = RunDown(run, LoadOf(*driver));
        if (!runtime.points.empty()) {
            runs.emplace_back(name, runtime);
            report.loads.push_back(
                LifeOf("With the " + Lowered(name) + ", proposed under Driver", runtime, question));
            report.loads.back().worst =
                WorstText(runtime, WorstRun(question, LoadOf(*driver), driver), question, true);
        }
    }
    report.basis = "The hours follow typical parts: an LED of the typed " + VoltsText(run.ledVolts) + " at " +
                   AmpsText(run.wantedAmps) + ", each part at its value. Where the worst corner " +
                   "(as Worst case judges it) says otherwise, its hours stand beside them.";
    report.cells = CellsText(question);
    report.plain = HoursText(PlainEstimateHours(run)) + ": " + MilliampHoursText(run.capacityMilliampHours) +
                   " over the wanted " + AmpsText(run.wantedAmps) + ", the usual estimate";
    const double asked = runs.front().second.firstCellAmps;
    if (asked > kind.steadyAmps * (1 + kBinaryNoise)) {
        report.overSteady = "Asked for " + AmpsText(asked) + " at first, more than the " +
                            AmpsText(kind.steadyAmps) + " or so " + std::string(kind.name) +
                            " cells give steadily: their voltage sags and they give less of their capacity, "
                            "so these hours are rough.";
    }
    report.chart = ChartOf(question, runs);
    return report;
}

std::string BatterySummary(const BatteryReport &report)
{
    std::string text = "Battery\n";
    if (!report.problem.empty()) {
        return text + report.problem + "\n";
    }
    text += "Cells: " + report.cells + "\n";
    if (!report.overSteady.empty()) {
        text += report.overSteady + "\n";
    }
    text += report.basis + "\n";
    for (const LoadLife &life : report.loads) {
        text += life.title + ": bright enough " + life.bright + "; ends " + life.end + "; charge used " +
                life.charge;
        if (!life.worst.empty()) {
            text += "; at the worst corner, " + life.worst;
        }
        text += "\n";
    }
    text += "Plain estimate: " + report.plain + "\n";
    return text;
}

} // namespace ledcalc
