// A driver kind's figures in words, each at the corner it is judged by,
// and the typical figures it assumes beside the user's own.
#include "advice/drivers/driver_kind_text.h"

#include <optional>

#include "advice/drivers/driver_package_text.h"
#include "advice/drivers/driver_words.h"
#include "advice/parts_text.h"
#include "advice/unit_text.h"
#include "advice/worst_case_text.h"

namespace ledcalc::drivers {
namespace {

std::string Regulates(const DriverDesign &design, const DesignSpread &string)
{
    if (design.refusal != DriverRefusal::None) {
        return {};
    }
    switch (design.topology) {
    case Topology::StepUp:
        return "at every supply up to " + VoltsText(design.regulatesUpTo);
    case Topology::StepUpDown:
        return "at every supply in the range";
    case Topology::StepDown:
    case Topology::None:
        break;
    }
    if (design.kind == DriverKind::Resistor) {
        return "never: its current follows the supply";
    }
    const std::string from = "from " + VoltsText(design.regulatesFrom);
    if (design.regulatesFrom <= string.supplyLowVolts * (1 + kBinaryNoise)) {
        return from + ": the whole range";
    }
    return from + ", above the lowest supply (" + InputText(string.supplyLowVolts) + " V)";
}

std::string KindVerdict(const DriverDesign &design, const DriverQuestion &question)
{
    if (design.refusal != DriverRefusal::None) {
        return RefusalText(design, question);
    }
    if (design.Holds()) {
        return "holds";
    }
    std::string text = BoundsFaults(design.check, design.lowAmps, design.highAmps, DriverBounds(question),
                                    StringSpread(question), WantedAmps(question));
    const auto add = [&text](const std::string &more) { text += (text.empty() ? "" : "; ") + more; };
    if (!design.TakesItsPower()) {
        add(design.kind == DriverKind::Resistor ? "too much power for a small part"
                                                : "too much power without a heatsink");
    }
    if (design.overVolts) {
        const double most = design.kind == DriverKind::TwoTerminal ? kTwoTerminalMostVolts : kLinearMostVolts;
        add(VoltsText(design.partVolts) + " across it, over its " + TypedVoltsText(most));
    }
    return text;
}

std::string Assumes(const DriverDesign &design, const DriverQuestion &question)
{
    const DriverFigures &figures = design.figures;
    const std::string accuracy = "\u00B1" + SignificantPercentText(figures.accuracy);
    const std::string headroom = TypedVoltsText(figures.headroomVolts);
    const std::string whose = question.ownKind == design.kind ? "Yours: " : "Typical: ";
    switch (design.kind) {
    case DriverKind::Resistor:
        return "The series' tolerance, " + ToleranceText(question.series) +
               "; its current follows the supply";
    case DriverKind::TwoTerminal:
        return whose + accuracy + ", about " + headroom + " across it for its whole current, up to " +
               InputText(kTwoTerminalMostVolts) + " V; sold for " + AmpsText(kTwoTerminalAmps.front()) +
               " to " + AmpsText(kTwoTerminalAmps.back()) + " in " + PackageNames(design.kind);
    case DriverKind::Adjustable:
        return whose + "a " + InputText(kAdjustableReferenceVolts) + " V reference within " + accuracy +
               " and its set resistor's tolerance, about " + headroom + " across it (" +
               InputText(kAdjustableReferenceVolts) +
               " V on the set resistor, the rest its dropout), at least " + AmpsText(kAdjustableLeastAmps) +
               ", up to " + InputText(kLinearMostVolts) + " V; in " + PackageNames(design.kind);
    case DriverKind::LinearDriver:
        return whose + accuracy + " with its set resistor, about " + headroom + " across it at " +
               AmpsText(design.setAmps) + " (0.8 V up to 18 mA, 1.4 V above), up to " +
               InputText(kLinearMostVolts) + " V and " + AmpsText(kLinearDriverMostAmps) + "; in " +
               PackageNames(design.kind);
    case DriverKind::LowVoltageSink: {
        const SupplyRange range = SupplyRangeOf(design.kind);
        return whose + accuracy + ", about " + headroom +
               " across it, powered from the supply itself: " + InputText(range.leastVolts) + "-" +
               InputText(range.mostVolts) + " V (7 V at most); in " + PackageNames(design.kind);
    }
    case DriverKind::Transistors:
        return whose + InputText(kBaseEmitterVolts) + " V base-emitter at 25 \u00B0C within " + accuracy +
               ", " + InputText(-kBaseEmitterVoltsPerKelvin * 1000) +
               " mV less each degree warmer, and the sense resistor's tolerance; about " + headroom +
               " across it, up to " + InputText(kLinearMostVolts) + " V; a pass transistor in " +
               PackageNames(design.kind);
    case DriverKind::Switching:
        break;
    }
    return whose + SignificantPercentText(kSwitchingEfficiency) + " efficient and " +
           AmpsText(kSwitchingQuiescentAmps) + " for itself, " + accuracy +
           "; a step-down driver needs about " + headroom + " above the LEDs, a step-up one the LEDs " +
           headroom + " above the supply";
}

std::string EfficiencyText(const DriverDesign &design, const DriverQuestion &question)
{
    if (design.refusal != DriverRefusal::None) {
        return {};
    }
    if (design.efficiency > 0) {
        return SignificantPercentText(design.efficiency);
    }
    return "none: no current at the typed " + TypedVoltsText(question.worst.TypedOrZeros().supplyVolts);
}

// Why a design that ran on the cells is not weighed by its hours.
std::string NotWeighed(const DriverDesign &design)
{
    if (design.check.over) {
        return "not weighed: it passes the current's bounds";
    }
    if (design.overVolts) {
        return "not weighed: over its voltage";
    }
    if (!design.TakesItsPower()) {
        return "not weighed: too much power without a heatsink";
    }
    return RegulatesAtTyped(design)
               ? std::string()
               : "not weighed: short of its headroom at the typed supply, where it gives " +
                     AmpsText(design.typedAmps) + " of its " + AmpsText(design.setAmps);
}

} // namespace

std::string RefusalText(const DriverDesign &design, const DriverQuestion &question)
{
    switch (design.refusal) {
    case DriverRefusal::NoResistorDrop: {
        const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
        return "cannot be sized: " + std::to_string(question.leds) + " \u00D7 " + InputText(typed.ledVolts) +
               " V leave nothing of the typed " + TypedVoltsText(typed.supplyVolts);
    }
    case DriverRefusal::NoPart:
        if (design.kind == DriverKind::TwoTerminal) {
            return "none near " + AmpsText(WantedAmps(question)) + ": common parts run from " +
                   AmpsText(kTwoTerminalAmps.front()) + " to " + AmpsText(kTwoTerminalAmps.back());
        }
        return "no " + SeriesName(question.series) + " value from 1 \u03A9 to 10 M\u03A9 fits";
    case DriverRefusal::UnderLeastAmps:
        if (WantedAmps(question) >= LeastAmpsOf(design.kind) * (1 - kBinaryNoise)) {
            return "no " + SeriesName(question.series) + " set resistor keeps its least current, " +
                   AmpsText(LeastAmpsOf(design.kind)) + ", within " +
                   AmpsText(DriverBounds(question).capAmps);
        }
        return "under its least current, " + AmpsText(LeastAmpsOf(design.kind));
    case DriverRefusal::OverSupply:
        return "made for supplies up to " + InputText(SupplyRangeOf(design.kind).mostVolts) +
               " V: this one reaches " + TypedVoltsText(question.worst.spread.supplyHighVolts);
    case DriverRefusal::UnderSupply:
        return "works from " + InputText(SupplyRangeOf(design.kind).leastVolts) +
               " V: this supply falls to " + TypedVoltsText(question.worst.spread.supplyLowVolts);
    case DriverRefusal::OverMostAmps:
        return "over its most current, " + AmpsText(MostAmpsOf(design.kind));
    case DriverRefusal::None:
        break;
    }
    return {};
}

std::string BrightText(const DriverDesign &design, const CellHours *hours, std::size_t at)
{
    if (hours == nullptr || design.refusal != DriverRefusal::None) {
        return {};
    }
    // Only the kinds weighed are run down: the others' hours would count for nothing.
    std::string notWeighed = NotWeighed(design);
    if (!notWeighed.empty()) {
        return notWeighed;
    }
    if (at >= hours->brightHours.size() || !hours->brightHours[at]) {
        return {};
    }
    const double bright = hours->brightHours[at].value_or(0);
    return (bright > 0 ? HoursText(bright) + " bright" : std::string("never bright enough")) +
           " on typical cells";
}

DriverKindReport KindReport(const DriverDesign &design, const DriverQuestion &question)
{
    const DesignSpread string = StringSpread(question);
    DriverKindReport kind;
    kind.kind = design.kind;
    kind.title = Title(design, question.series);
    kind.holds = design.Holds();
    kind.verdict = KindVerdict(design, question);
    kind.assumes = Assumes(design, question);
    if (design.refusal != DriverRefusal::None) {
        return kind;
    }
    kind.current = UnitRangeText(design.lowAmps, design.highAmps, kAmpsLadder);
    kind.regulates = Regulates(design, string);
    kind.power = PowerText(design, question.worst.ambientCelsius);
    kind.efficiency = EfficiencyText(design, question);
    kind.parts = (design.kind == DriverKind::Switching ? "about " : "") + std::to_string(design.parts);
    return kind;
}

} // namespace ledcalc::drivers
