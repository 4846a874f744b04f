// The Driver page's report put together from its pieces: the circuit,
// the verdict, each kind and the chart; and the copied section.
#include "advice/drivers/driver_report.h"

#include "advice/drivers/driver_chart.h"
#include "advice/drivers/driver_kind_text.h"
#include "advice/drivers/driver_verdict.h"
#include "advice/drivers/driver_words.h"
#include "advice/milliamps_question.h"
#include "advice/parts_text.h"
#include "advice/question_check.h"
#include "advice/unit_text.h"
#include "advice/worst_case_text.h"

namespace ledcalc {
namespace {

using drivers::BrightText;
using drivers::DriversChart;
using drivers::IndexOf;
using drivers::KindReport;
using drivers::Verdict;

std::string CircuitText(const DriverQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    const CurrentBounds bounds = DriverBounds(question);
    std::string text = "Over " + TypedVoltsOrRangeText(spread.supplyLowVolts, spread.supplyHighVolts) + ": " +
                       std::to_string(question.leds) + (question.leds == 1 ? " LED of " : " LEDs of ") +
                       TypedVoltsOrRangeText(spread.ledLowVolts, spread.ledHighVolts);
    if (spread.ledLowVolts == spread.ledHighVolts) {
        text += " (no spread between LEDs)";
    }
    if (question.leds > 1) {
        text += " in series (" +
                VoltsRangeText(question.leds * spread.ledLowVolts, question.leds * spread.ledHighVolts) + ")";
    }
    if (spread.otherDropVolts != 0) {
        text += " and " + InputText(spread.otherDropVolts) + " V other drop";
    }
    text += "; " + AmpsText(WantedAmps(question)) + " wanted, at least " + AmpsText(bounds.lowestAmps) +
            " at every corner, ";
    text += bounds.capIsLimit ? "at most the " + AmpsText(bounds.capAmps) + " limit"
                              : "no limit typed (over " + AmpsText(bounds.capAmps) + " counts as too much)";
    return text + ", at " + InputText(question.worst.ambientCelsius) + " \u00B0C.";
}

std::string ProblemWith(const DriverQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    if (!question.worst.typed || !(question.worst.typed->amps > 0)) {
        return kNoCalculationText;
    }
    if (CanCompare(question)) {
        return {};
    }
    if (std::string ranges = RangesProblem(spread); !ranges.empty()) {
        return ranges;
    }
    if (spread.supplyLowVolts < 0 || spread.ledLowVolts < 0 || spread.otherDropVolts < 0) {
        return "No voltage may be below 0.";
    }
    const double ambient = question.worst.ambientCelsius;
    if (ambient < kLowestAmbientCelsius || ambient > kHighestAmbientCelsius) {
        return "The ambient temperature must be from " + InputText(kLowestAmbientCelsius) + " to " +
               InputText(kHighestAmbientCelsius) + " \u00B0C.";
    }
    return kNotANumberText;
}

} // namespace

std::string DesignName(const DriverDesign &design)
{
    return DriverKindName(design.kind, design.topology) + (design.pumpFits ? " (or a charge pump)" : "");
}

std::string DriverKindName(DriverKind kind, Topology topology)
{
    switch (kind) {
    case DriverKind::Resistor:
        return "Series resistor";
    case DriverKind::TwoTerminal:
        return "Two-terminal current regulator";
    case DriverKind::Adjustable:
        return "Adjustable regulator as a current source";
    case DriverKind::LinearDriver:
        return "40 V linear LED driver";
    case DriverKind::LowVoltageSink:
        return "Low-voltage LED current sink";
    case DriverKind::Transistors:
        return "Two-transistor current source";
    case DriverKind::Switching:
        break;
    }
    switch (topology) {
    case Topology::StepDown:
        return "Step-down switching driver";
    case Topology::StepUp:
        return "Step-up switching driver";
    case Topology::StepUpDown:
        return "Step-up-down switching driver";
    case Topology::None:
        break;
    }
    return "Switching driver";
}

DriverReport ReportDrivers(const DriverQuestion &question, const CellHours *hours)
{
    DriverReport report;
    if (question.worst.typed) {
        report.currentQuestion =
            MilliampsQuestion(question.worst.typed->supplyVolts, question.worst.typed->ledVolts,
                              question.worst.typed->amps, question.series);
    }
    report.problem = ProblemWith(question);
    if (!report.problem.empty()) {
        return report;
    }
    // ProblemWith has made sure a calculation is there.
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    report.mismatch = MismatchText(typed.supplyVolts, typed.ledVolts, question.worst.spread);
    if (!report.mismatch.empty()) {
        return report;
    }
    const std::vector<DriverDesign> designs = DesignDrivers(question);
    report.circuit = CircuitText(question);
    report.verdict = Verdict(designs, question, hours);
    for (const DriverDesign &design : designs) {
        report.kinds.push_back(KindReport(design, question));
        report.kinds.back().bright = BrightText(design, hours, IndexOf(designs, design));
    }
    report.general =
        "Typical figures, not one part's. The LEDs' voltage follows their current on the curve "
        "stated under Worst case. Below its headroom a linear regulator passes what a resistor of "
        "its headroom over its current would. Power with a 2x margin, in the smallest package that "
        "takes it on small copper: SOD-123 and SOT-23 0.25 W, SOT-89 0.5 W, SOT-223 1 W, DPAK 1.5 W, "
        "TO-220 in free air 2 W, all derated above 25 \u00B0C; beyond that a TO-220 on a heatsink, "
        "4 K/W from its junction to the heatsink.";
    report.chart = DriversChart(designs, question, ProposedDriver(designs, hours));
    return report;
}

std::string DriversSummary(const DriverQuestion &question, const DriverReport &report)
{
    std::string text = "Driver\n";
    text += "LEDs in series: " + std::to_string(question.leds) + "\n";
    if (!report.currentQuestion.empty()) {
        text += "Note: " + report.currentQuestion + "\n";
    }
    if (!report.problem.empty() || !report.mismatch.empty()) {
        return text + report.problem + report.mismatch + "\n";
    }
    text += report.circuit + "\n";
    text += "Verdict: " + report.verdict + "\n";
    for (const DriverKindReport &kind : report.kinds) {
        text += kind.title + ": " + kind.verdict;
        if (!kind.current.empty()) {
            text += "; " + kind.current + "; regulates " + kind.regulates + "; " + kind.power +
                    "; efficiency " + kind.efficiency + "; parts " + kind.parts;
        }
        if (!kind.bright.empty()) {
            text += "; on cells " + kind.bright;
        }
        text += "; assumes " + kind.assumes + "\n";
    }
    return text;
}

} // namespace ledcalc
