// Driver texts, written with the same unit helpers and bounds as the
// worst case, so that a verdict here reads like the one there.
#include "advice/drivers/driver_report.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "advice/milliamps_question.h"
#include "advice/parts_text.h"
#include "advice/question_check.h"
#include "advice/unit_text.h"
#include "advice/worst_case_text.h"

namespace ledcalc {
namespace {

// The most kinds beside the resistor that the chart draws, so that it stays
// readable.
constexpr std::size_t kMostChartedOthers = 3;

double WantedAmps(const DriverQuestion &question)
{
    return question.worst.TypedOrZeros().amps;
}

// "a two-terminal ...", "an adjustable ...".
std::string WithArticle(const std::string &name)
{
    std::string lower = name;
    lower.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(lower.front())));
    const bool vowel = std::string_view("aeiou").find(lower.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + lower;
}

// "an SOT-223", "a DPAK": as the letters are said.
std::string PackageWithArticle(Package package)
{
    const std::string name = RatingOf(package).name;
    return (name.front() == 'S' ? "an " : "a ") + name;
}

std::string SetPart(const DriverDesign &design, ESeries series)
{
    if (design.kind == DriverKind::Resistor && design.setOhms == 0) {
        return "none, the LED straight on the source";
    }
    std::string part = PartText(design.setOhms, series);
    switch (design.kind) {
    case DriverKind::Resistor:
        return part;
    case DriverKind::TwoTerminal:
        return AmpsText(design.setAmps);
    case DriverKind::Adjustable:
        return part + " set resistor";
    case DriverKind::Transistors:
        return part + " sense resistor";
    case DriverKind::LinearDriver:
    case DriverKind::LowVoltageSink:
    case DriverKind::Switching:
        break;
    }
    return "set to " + AmpsText(design.setAmps);
}

std::string Title(const DriverDesign &design, ESeries series)
{
    const std::string name = DriverKindName(design.kind, design.topology);
    return design.refusal == DriverRefusal::None ? name + ", " + SetPart(design, series) : name;
}

// The band's name on the chart, short enough for its legend and readout.
std::string ChartName(const DriverDesign &design, ESeries series)
{
    const std::string part = PartText(design.setOhms, series);
    switch (design.kind) {
    case DriverKind::Resistor:
        return design.setOhms == 0 ? std::string("No resistor") : "Resistor " + part;
    case DriverKind::TwoTerminal:
        return "Two-terminal " + AmpsText(design.setAmps);
    case DriverKind::Adjustable:
        return "Adjustable, " + part;
    case DriverKind::Transistors:
        return "Two transistors, " + part;
    case DriverKind::LinearDriver:
        return "40 V linear driver";
    case DriverKind::LowVoltageSink:
        return "Low-voltage sink";
    case DriverKind::Switching:
        break;
    }
    switch (design.topology) {
    case Topology::StepDown:
        return "Step-down driver";
    case Topology::StepUp:
        return "Step-up driver";
    case Topology::StepUpDown:
    case Topology::None:
        break;
    }
    return "Step-up-down driver";
}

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

// "an SOT-223 holds it (1 W on small copper, so up to 0.5 W with the 2x
// margin)", or the heatsink it needs, or why none is enough.
std::string PackageText(const DriverDesign &design)
{
    const PackageRating &rating = RatingOf(design.package);
    switch (design.load) {
    case PartLoad::Small:
        return PackageWithArticle(design.package) + " holds it (" + SignificantText(rating.watts) +
               " W rated, the 2x margin kept)";
    case PartLoad::Heatsink:
        return "needs a TO-220 on a heatsink of " +
               SignificantText(std::floor(design.heatsinkKelvinPerWatt * 10) / 10) + " K/W or better";
    case PartLoad::Larger:
    case PartLoad::OverRating:
        break;
    }
    if (design.package == Package::To220Heatsink) {
        return "more than a TO-220 takes on any heatsink";
    }
    // The part takes the power only with the twofold margin kept: over half
    // its rating is over what it is judged to hold.
    return "more than its largest package (" + std::string(rating.name) + ", " +
           SignificantText(rating.watts) + " W) takes with the 2x margin";
}

std::string LoadText(const DriverDesign &design, double ambientCelsius)
{
    if (design.kind == DriverKind::Resistor) {
        const std::optional<double> rating = RatingWithMargin(design.partWatts, ambientCelsius);
        if (!rating) {
            return "more than a 10 W resistor takes with the 2x margin";
        }
        switch (design.load) {
        case PartLoad::Small:
            return "a " + RatingText(*rating) + " part holds it";
        case PartLoad::Larger:
            return "needs a " + RatingText(*rating) + " power resistor";
        case PartLoad::Heatsink:
        case PartLoad::OverRating:
            break;
        }
        return "needs a " + RatingText(*rating) + " resistor on a heatsink";
    }
    if (design.kind == DriverKind::Switching) {
        switch (design.load) {
        case PartLoad::Small:
            return "small parts hold them";
        case PartLoad::Larger:
            return "needs a larger driver and inductor";
        case PartLoad::Heatsink:
        case PartLoad::OverRating:
            break;
        }
        return "needs a driver on a heatsink";
    }
    return PackageText(design);
}

std::string PowerText(const DriverDesign &design, double ambientCelsius)
{
    if (design.refusal != DriverRefusal::None) {
        return {};
    }
    if (design.kind == DriverKind::Resistor && design.setOhms == 0) {
        return "none: no resistor";
    }
    if (!(design.highAmps > 0)) {
        return "none: no current flows";
    }
    if (!(design.partWatts > 0)) {
        return "none: at the highest supply the LEDs take all it leaves";
    }
    const std::string watts = UnitText(design.partWatts, kWattsLadder);
    const std::string load = LoadText(design, ambientCelsius);
    switch (design.kind) {
    case DriverKind::Adjustable:
        return "up to " + watts + " in the regulator: " + load + "; " +
               UnitText(design.setWatts, kWattsLadder) + " in its set resistor";
    case DriverKind::Transistors:
        return "up to " + watts + " in the pass transistor: " + load + "; " +
               UnitText(design.setWatts, kWattsLadder) + " in its sense resistor";
    case DriverKind::Switching:
        return "losses up to " + watts + ", shared by its parts: " + load;
    case DriverKind::Resistor:
    case DriverKind::TwoTerminal:
    case DriverKind::LinearDriver:
    case DriverKind::LowVoltageSink:
        break;
    }
    return "up to " + watts + ": " + load;
}

std::string RefusalText(const DriverDesign &design, const DriverQuestion &question)
{
    switch (design.refusal) {
    case DriverRefusal::NoResistorDrop: {
        const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
        return "cannot be sized: " + std::to_string(question.leds) + " \u00D7 " + InputText(typed.ledVolts) +
               " V leave nothing of the typed " + InputText(typed.supplyVolts) + " V";
    }
    case DriverRefusal::NoPart:
        if (design.kind == DriverKind::TwoTerminal) {
            return "none near " + AmpsText(WantedAmps(question)) + ": common parts run from " +
                   AmpsText(kTwoTerminalAmps.front()) + " to " + AmpsText(kTwoTerminalAmps.back());
        }
        return "no " + SeriesName(question.series) + " value from 1 \u03A9 to 10 M\u03A9 fits";
    case DriverRefusal::UnderLeastAmps:
        if (WantedAmps(question) >= kAdjustableLeastAmps * (1 - kBinaryNoise)) {
            return "no " + SeriesName(question.series) + " set resistor keeps its least current, " +
                   AmpsText(kAdjustableLeastAmps) + ", within " + AmpsText(DriverBounds(question).capAmps);
        }
        return "under its least current, " + AmpsText(kAdjustableLeastAmps);
    case DriverRefusal::OverSupply:
        return "made for supplies up to " + InputText(SupplyRangeOf(design.kind).mostVolts) +
               " V: this one reaches " + InputText(question.worst.spread.supplyHighVolts) + " V";
    case DriverRefusal::UnderSupply:
        return "works from " + InputText(SupplyRangeOf(design.kind).leastVolts) +
               " V: this supply falls to " + InputText(question.worst.spread.supplyLowVolts) + " V";
    case DriverRefusal::OverMostAmps:
        return "over its most current, " + AmpsText(MostAmpsOf(design.kind));
    case DriverRefusal::None:
        break;
    }
    return {};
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
    if (design.load != PartLoad::Small) {
        add(design.kind == DriverKind::Resistor ? "too much power for a small part"
                                                : "too much power without a heatsink");
    }
    if (design.overVolts) {
        const double most = design.kind == DriverKind::TwoTerminal ? kTwoTerminalMostVolts : kLinearMostVolts;
        add(VoltsText(design.partVolts) + " across it, over its " + InputText(most) + " V");
    }
    return text;
}

// "SOD-123, SOT-223 or DPAK", "a TO-220 on a heatsink" last.
std::string PackageNames(DriverKind kind)
{
    std::vector<std::string> names;
    for (const Package package : PackagesOf(kind)) {
        names.emplace_back(package == Package::To220Heatsink ? std::string("on a heatsink")
                                                             : std::string(RatingOf(package).name));
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const bool last = i + 1 == names.size();
        text += (i == 0 ? "" : last ? " or " : ", ") + names[i];
    }
    return text;
}

std::string Assumes(const DriverDesign &design, const DriverQuestion &question)
{
    const DriverFigures &figures = design.figures;
    const std::string accuracy = "\u00B1" + SignificantPercentText(figures.accuracy);
    const std::string headroom = InputText(figures.headroomVolts) + " V";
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
    return whose + SignificantPercentText(kSwitchingEfficiency) + " efficient, " + accuracy +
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
    return "none: no current at the typed " + InputText(question.worst.TypedOrZeros().supplyVolts) + " V";
}

// Why a design that ran on the cells is not weighed by its hours.
std::string NotWeighed(const DriverDesign &design)
{
    if (design.check.over) {
        return ", not weighed: it passes the current's bounds";
    }
    if (design.overVolts) {
        return ", not weighed: over its voltage";
    }
    if (design.load != PartLoad::Small) {
        return ", not weighed: too much power without a heatsink";
    }
    return RegulatesAtTyped(design)
               ? std::string()
               : ", not weighed: short of its headroom at the typed supply, where it gives " +
                     AmpsText(design.typedAmps) + " of its " + AmpsText(design.setAmps);
}

std::string BrightText(const DriverDesign &design, const CellHours *hours, std::size_t at)
{
    if (hours == nullptr || at >= hours->brightHours.size() || !hours->brightHours[at]) {
        return {};
    }
    const double bright = hours->brightHours[at].value_or(0);
    return (bright > 0 ? HoursText(bright) + " bright" : std::string("never bright enough")) +
           " on typical cells" + NotWeighed(design);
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

// The first fault of a kind, short: "dark at 3 V", "dim at 11 V".
std::string ShortFault(const DriverDesign &design, const DriverQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    if (design.refusal != DriverRefusal::None) {
        return RefusalText(design, question);
    }
    if (design.check.dark) {
        return "dark at " + InputText(spread.supplyLowVolts) + " V";
    }
    if (design.check.dim) {
        return "dim at " + InputText(spread.supplyLowVolts) + " V";
    }
    if (design.check.over) {
        const CurrentBounds bounds = DriverBounds(question);
        const std::string at = " at " + InputText(spread.supplyHighVolts) + " V";
        if (bounds.capIsLimit) {
            return "over the " + AmpsText(bounds.capAmps) + " limit" + at;
        }
        const double wanted = WantedAmps(question);
        return PercentText(design.highAmps / wanted - 1) + " over the wanted " + AmpsText(wanted) + at;
    }
    if (design.overVolts) {
        return "over its voltage";
    }
    return "too much power for a small part";
}

// Why no linear kind holds, where the switching driver does.
std::string WhyNotLinear(const std::vector<DriverDesign> &designs, const DriverQuestion &question)
{
    const DesignSpread string = StringSpread(question);
    const double ledsTop = string.ledHighVolts + string.otherDropVolts;
    const std::string lowest = "the lowest supply (" + InputText(string.supplyLowVolts) + " V)";
    const std::string leds = "the LEDs' " + VoltsText(ledsTop);
    if (string.supplyLowVolts <= ledsTop) {
        return lowest + " is under " + leds;
    }
    // A linear kind that keeps the current but would need a heatsink: the
    // coolest of them.
    const DriverDesign *hot = nullptr;
    for (const DriverDesign &design : designs) {
        const bool linear = design.kind != DriverKind::Resistor && design.kind != DriverKind::Switching;
        if (linear && design.refusal == DriverRefusal::None && design.check.Holds() &&
            design.load != PartLoad::Small && (hot == nullptr || design.partWatts < hot->partWatts)) {
            hot = &design;
        }
    }
    if (hot != nullptr) {
        return "a linear one would burn up to " + UnitText(hot->partWatts, kWattsLadder) +
               ", too much without a heatsink";
    }
    // The linear kind with the least headroom that the supply lets work.
    const auto dropout = std::find_if(designs.rbegin(), designs.rend(), [](const DriverDesign &design) {
        const bool linear =
            design.kind == DriverKind::LowVoltageSink || design.kind == DriverKind::LinearDriver;
        return linear && design.refusal == DriverRefusal::None;
    });
    if (dropout != designs.rend() && (dropout->check.dark || dropout->check.dim)) {
        return lowest + " leaves too little above " + leds;
    }
    return "none keeps the current within its bounds at every corner";
}

std::string WhySwitching(const DriverDesign &design, const DriverQuestion &question)
{
    const DesignSpread string = StringSpread(question);
    const std::string leds = VoltsRangeText(string.ledLowVolts + string.otherDropVolts,
                                            string.ledHighVolts + string.otherDropVolts);
    switch (design.topology) {
    case Topology::StepDown:
        return "as the supply stays well above the LEDs' " + leds;
    case Topology::StepUp:
        return "as the supply stays well below the LEDs' " + leds;
    case Topology::StepUpDown:
    case Topology::None:
        break;
    }
    const bool crosses = string.supplyLowVolts <= string.ledHighVolts + string.otherDropVolts &&
                         string.supplyHighVolts >= string.ledLowVolts + string.otherDropVolts;
    return "as the supply (" + TypedVoltsOrRangeText(string.supplyLowVolts, string.supplyHighVolts) +
           (crosses ? ") crosses the LEDs' " : ") comes close to the LEDs' ") + leds;
}

std::string WhyNone(const std::vector<DriverDesign> &designs, const DriverQuestion &question)
{
    const CurrentBounds bounds = DriverBounds(question);
    if (bounds.capIsLimit && bounds.capAmps < bounds.lowestAmps) {
        return "the " + AmpsText(bounds.capAmps) + " limit is under the lowest acceptable " +
               AmpsText(bounds.lowestAmps);
    }
    const DriverDesign &switching = designs.back();
    if (switching.check.Holds() && switching.load != PartLoad::Small) {
        return "even a switching driver would lose up to " + UnitText(switching.partWatts, kWattsLadder);
    }
    if (bounds.capAmps > 0) {
        return "none keeps every corner between " + AmpsText(bounds.lowestAmps) + " and " +
               AmpsText(bounds.capAmps);
    }
    return "none keeps at least " + AmpsText(bounds.lowestAmps) + " at every corner";
}

// Why a driver is set under the wanted current: "; set under the wanted
// 350 mA so that its +-5 % stays within the 350 mA limit".
std::string UnderLimit(const DriverDesign &design, const DriverQuestion &question)
{
    if (!design.setUnderLimit) {
        return {};
    }
    return " (set under the wanted " + AmpsText(WantedAmps(question)) + ", so that its spread keeps the " +
           AmpsText(DriverBounds(question).capAmps) + " limit)";
}

// "a series resistor, 220 Ω (E12)," as the subject of a sentence, "the LED
// straight on the cells".
std::string NamedDesign(const DriverDesign &design, ESeries series)
{
    if (design.kind == DriverKind::Resistor && design.setOhms == 0) {
        return "the LED straight on the cells";
    }
    const std::string name = WithArticle(Title(design, series));
    return name.find(',') == std::string::npos ? name : name + ",";
}

std::size_t IndexOf(const std::vector<DriverDesign> &designs, const DriverDesign &design)
{
    return static_cast<std::size_t>(&design - designs.data());
}

// On cells: the kind the hours choose, what its corners say, and the kind
// that holds every corner where the hours chose another.
std::string CellsVerdict(const std::vector<DriverDesign> &designs, const DriverQuestion &question,
                         const CellHours &hours, const DriverDesign &chosen)
{
    const DesignSpread string = StringSpread(question);
    const std::string over = " over " + TypedVoltsOrRangeText(string.supplyLowVolts, string.supplyHighVolts);
    const double longest = LongestBrightHours(designs, hours);
    const double bright = hours.brightHours.at(IndexOf(designs, chosen)).value_or(0);
    std::string text = "On " + hours.cells +
                       ", weighed by the hours: " + NamedDesign(chosen, question.series) +
                       " keeps the LED bright " + HoursText(bright) + " on typical cells";
    if (bright >= longest * (1 - kBinaryNoise)) {
        text += ", the longest of the kinds.";
    } else {
        const auto first = std::find_if(designs.begin(), designs.end(), [&](const DriverDesign &design) {
            const std::optional<double> its = hours.brightHours.at(IndexOf(designs, design));
            return WeighedOnCells(design) && its && *its >= longest * (1 - kBinaryNoise);
        });
        std::string longestName = NamedDesign(*first, question.series);
        if (longestName.back() == ',') {
            longestName.pop_back();
        }
        text += ", within " + SignificantPercentText(kHoursShare) + " of the longest (" + longestName + ": " +
                HoursText(longest) + ").";
    }
    const std::string range = UnitRangeText(chosen.lowAmps, chosen.highAmps, kAmpsLadder);
    if (chosen.Holds()) {
        text += " It holds every corner: " + range + over + UnderLimit(chosen, question) + ".";
    } else {
        text += " At the worst corner it gives " + range + over + ": " + ShortFault(chosen, question) +
                ", the spent end.";
    }
    const DriverDesign *holding = ChosenDriver(designs);
    if (holding != nullptr && holding != &chosen) {
        std::string name = NamedDesign(*holding, question.series);
        name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
        text += " " + name + " holds every corner, but keeps the LED bright " +
                HoursText(hours.brightHours.at(IndexOf(designs, *holding)).value_or(0)) + ".";
    }
    return text;
}

// Where the supply is under the LED's highest voltage: an LED of a lower
// colour on a resistor, or (off cells) a higher rail through one, with the
// values they would take.
std::string SimplerLed(const DriverQuestion &question, bool onCells)
{
    constexpr double kLowColourVolts = 2.0; // red to yellow-green
    constexpr double kHigherRailVolts = 5.0;
    const DesignSpread string = StringSpread(question);
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    const double other = string.otherDropVolts;
    const bool under = string.supplyLowVolts <= string.ledHighVolts + other;
    if (question.leds != 1 || !under || FamilyOf(typed.ledVolts) == LedFamily::AlInGaP ||
        FamilyOf(typed.ledVolts) == LedFamily::Infrared || typed.supplyVolts - other <= kLowColourVolts) {
        return {};
    }
    const auto part = [&](double supply, double led) {
        const std::optional<double> ohms =
            StandardAtOrAbove(question.series, (supply - other - led) / typed.amps);
        return ohms ? PartText(*ohms, question.series) : std::string();
    };
    std::string text = " Simpler: an LED of about " + InputText(kLowColourVolts) +
                       " V (red to yellow-green) takes " + part(typed.supplyVolts, kLowColourVolts) +
                       " from the typed " + InputText(typed.supplyVolts) + " V";
    if (!onCells && typed.supplyVolts < kHigherRailVolts) {
        text += "; or this LED on a " + InputText(kHigherRailVolts) +
                " V rail, where there is one, through " + part(kHigherRailVolts, typed.ledVolts) +
                ", switched by a small transistor";
    }
    return text + ".";
}

// The kind the verdict proposes: on cells the one the hours choose, where
// any is weighed; else the simplest that holds every corner.
const DriverDesign *Proposed(const std::vector<DriverDesign> &designs, const CellHours *hours)
{
    if (hours != nullptr) {
        if (const DriverDesign *chosen = ChosenOnCells(designs, *hours)) {
            return chosen;
        }
    }
    return ChosenDriver(designs);
}

std::string Verdict(const std::vector<DriverDesign> &designs, const DriverQuestion &question,
                    const CellHours *hours)
{
    const DesignSpread string = StringSpread(question);
    const std::string over = " over " + TypedVoltsOrRangeText(string.supplyLowVolts, string.supplyHighVolts);
    if (hours != nullptr) {
        if (const DriverDesign *chosen = ChosenOnCells(designs, *hours)) {
            return CellsVerdict(designs, question, *hours, *chosen);
        }
    }
    const DriverDesign *chosen = ChosenDriver(designs);
    if (chosen == nullptr) {
        return "No kind holds it: " + WhyNone(designs, question) + "." +
               SimplerLed(question, hours != nullptr);
    }
    const std::string range = UnitRangeText(chosen->lowAmps, chosen->highAmps, kAmpsLadder);
    if (chosen->kind == DriverKind::Resistor && chosen->setOhms == 0) {
        return "No resistor is needed: the LED straight on the source keeps " + range + over + ".";
    }
    if (chosen->kind == DriverKind::Resistor) {
        // It holds in a small part, so some rating takes its power.
        const std::optional<double> rating =
            RatingWithMargin(chosen->partWatts, question.worst.ambientCelsius);
        return "A resistor holds it: " + SetPart(*chosen, question.series) + " keeps " + range + over +
               (rating ? ", as a " + RatingText(*rating) + " part." : std::string("."));
    }
    const std::string does = WithArticle(Title(*chosen, question.series)) + ", does: " + range + over;
    if (chosen->kind == DriverKind::Switching) {
        return "No linear kind holds it (" + WhyNotLinear(designs, question) + "); " + does +
               UnderLimit(*chosen, question) + ", " + WhySwitching(*chosen, question) + "." +
               SimplerLed(question, hours != nullptr);
    }
    return "No resistor holds it (" + ShortFault(designs.front(), question) + "); " + does +
           UnderLimit(*chosen, question) + ", up to " + UnitText(chosen->partWatts, kWattsLadder) + " in " +
           PackageWithArticle(chosen->package) + ".";
}

// The band of a design on the chart: its currents at every bend and
// across the axis, up to where its model ends.
ChartBand BandOf(const DriverDesign &design, const DriverQuestion &question, const ChartAxis &volts)
{
    const DesignSpread string = StringSpread(question);
    const double headroom = design.kind == DriverKind::Resistor ? 0 : design.figures.headroomVolts;
    std::vector<double> at{volts.from, volts.to, string.supplyLowVolts, string.supplyHighVolts};
    for (const double leds : {string.ledLowVolts, string.ledHighVolts}) {
        at.push_back(leds + string.otherDropVolts);
        at.push_back(leds + string.otherDropVolts + headroom);
    }
    if (design.topology == Topology::StepUp) {
        at.push_back(design.regulatesUpTo);
    }
    at.push_back(design.regulatesFrom);
    // The LEDs' curve bends the current between the knees too.
    constexpr int kSteps = 48;
    for (int step = 0; step <= kSteps; ++step) {
        at.push_back(volts.from + (volts.to - volts.from) * step / kSteps);
    }
    std::erase_if(at, [&volts](double v) {
        const bool within = v >= volts.from && v <= volts.to; // false for a voltage that is not a number
        return !within;
    });
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    ChartBand band;
    band.name = ChartName(design, question.series);
    for (const double v : at) {
        const std::optional<double> slowest = DriverAmpsAt(design, string, v, false);
        const std::optional<double> fastest = DriverAmpsAt(design, string, v, true);
        if (!slowest || !fastest) {
            break;
        }
        band.slowest.push_back({v, *slowest});
        band.fastest.push_back({v, *fastest});
    }
    return band;
}

// A kind that can be built and gives some current somewhere in the range.
bool Drawable(const DriverDesign &design)
{
    return design.refusal == DriverRefusal::None && design.highAmps > 0;
}

// The resistor, then the kind to use, the others that hold and the rest,
// simplest first, as many as stay readable.
CurrentChart DriversChart(const std::vector<DriverDesign> &designs, const DriverQuestion &question,
                          const DriverDesign *chosen)
{
    const DesignSpread string = StringSpread(question);
    const std::optional<ChartAxis> volts = SupplyAxis(string);
    if (!volts) {
        return {};
    }
    std::vector<const DriverDesign *> others;
    for (const bool holding : {true, false}) {
        for (const DriverDesign &design : designs) {
            if (design.kind != DriverKind::Resistor && Drawable(design) && design.Holds() == holding) {
                others.push_back(&design);
            }
        }
    }
    if (chosen != nullptr && chosen->kind != DriverKind::Resistor) {
        std::erase(others, chosen);
        others.insert(others.begin(), chosen);
    }
    others.resize(std::min(others.size(), kMostChartedOthers));
    std::vector<ChartBand> bands;
    if (Drawable(designs.front())) {
        bands.push_back(BandOf(designs.front(), question, *volts));
    }
    for (const DriverDesign *design : others) {
        bands.push_back(BandOf(*design, question, *volts));
    }
    return ChartOf(string, *volts, std::move(bands), WantedAmps(question), question.worst.limitAmps,
                   question.worst.lowestShare);
}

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
        return "Step-up-down switching driver (or a charge pump)";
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
    report.chart = DriversChart(designs, question, Proposed(designs, hours));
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
