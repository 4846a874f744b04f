// The verdict's sentences, each a step of its argument: what the chosen
// kind gives over the supply range, and why a simpler one does not.
#include "advice/drivers/driver_verdict.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "advice/drivers/driver_kind_text.h"
#include "advice/drivers/driver_package_text.h"
#include "advice/drivers/driver_words.h"
#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc::drivers {
namespace {

// The first fault of a kind, short: "dark at 3 V", "dim at 11 V".
std::string ShortFault(const DriverDesign &design, const DriverQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    if (design.refusal != DriverRefusal::None) {
        return RefusalText(design, question);
    }
    if (design.check.dark) {
        return "dark at " + TypedVoltsText(spread.supplyLowVolts);
    }
    if (design.check.dim) {
        return "dim at " + TypedVoltsText(spread.supplyLowVolts);
    }
    if (design.check.over) {
        const CurrentBounds bounds = DriverBounds(question);
        const std::string at = " at " + TypedVoltsText(spread.supplyHighVolts);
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
    const double ledsTop = string.ledHighVolts + OtherDropAt(string, true);
    const std::string lowest = "the lowest supply (" + InputText(string.supplyLowVolts) + " V)";
    const std::string leds = "the LEDs' " + VoltsText(ledsTop);
    if (string.supplyLowVolts <= ledsTop) {
        return lowest + (string.supplyLowVolts < ledsTop ? " is under " : " is no more than ") + leds;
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
        return "a linear one would burn up to " + ScaledWattsText(hot->partWatts) +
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
    const std::string leds = VoltsRangeText(string.ledLowVolts + OtherDropAt(string, false),
                                            string.ledHighVolts + OtherDropAt(string, true));
    switch (design.topology) {
    case Topology::StepDown:
        return "as the supply stays well above the LEDs' " + leds;
    case Topology::StepUp:
        return "as the supply stays well below the LEDs' " + leds;
    case Topology::StepUpDown:
    case Topology::None:
        break;
    }
    const bool crosses = string.supplyLowVolts <= string.ledHighVolts + OtherDropAt(string, true) &&
                         string.supplyHighVolts >= string.ledLowVolts + OtherDropAt(string, false);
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
    if (switching.check.Holds() && !switching.TakesItsPower()) {
        return "even a switching driver would lose up to " + ScaledWattsText(switching.partWatts);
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

// On cells: the kind the hours choose, what its corners say, and the kind
// that holds every corner where the hours chose another.
std::string CellsVerdict(const std::vector<DriverDesign> &designs, const DriverQuestion &question,
                         const CellHours &hours, const DriverDesign &chosen)
{
    const DesignSpread string = StringSpread(question);
    const std::string over = " over " + TypedVoltsOrRangeText(string.supplyLowVolts, string.supplyHighVolts);
    const double longest = LongestBrightHours(designs, hours);
    const double bright = hours.brightHours.at(IndexOf(designs, chosen)).value_or(0);
    const std::string theLeds = question.leds == 1 ? "the LED" : "the LEDs";
    std::string text = "On " + hours.cells +
                       ", weighed by the hours: " + NamedDesign(chosen, question.series) + " keeps " +
                       theLeds + " bright " + HoursText(bright) + " on typical cells";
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
        const double its = hours.brightHours.at(IndexOf(designs, *holding)).value_or(0);
        // Bright as long or longer, it lost on its parts alone.
        text += " " + name + " holds every corner" +
                (its >= bright
                     ? " and keeps " + theLeds + " bright " + HoursText(its) + ", with " +
                           std::to_string(holding->parts) + " parts against " + std::to_string(chosen.parts)
                     : ", but keeps " + theLeds + " bright " + HoursText(its)) +
                ".";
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
    // A small-signal transistor's current.
    constexpr double kSmallTransistorAmps = 0.1;
    std::string text = " Simpler: an LED of about " + InputText(kLowColourVolts) +
                       " V (red to yellow-green) takes " + part(typed.supplyVolts, kLowColourVolts) +
                       " from the typed " + TypedVoltsText(typed.supplyVolts);
    if (!onCells && typed.supplyVolts < kHigherRailVolts) {
        text += "; or this LED on a " + InputText(kHigherRailVolts) +
                " V rail, where there is one, through " + part(kHigherRailVolts, typed.ledVolts) +
                (typed.amps > kSmallTransistorAmps ? ", switched by a logic-level N-channel MOSFET"
                                                   : ", switched by a small transistor");
    }
    return text + ".";
}

} // namespace

std::size_t IndexOf(const std::vector<DriverDesign> &designs, const DriverDesign &design)
{
    return static_cast<std::size_t>(&design - designs.data());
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
           UnderLimit(*chosen, question) + ", up to " + ScaledWattsText(chosen->partWatts) + " in " +
           PackageWithArticle(chosen->package) + ".";
}

} // namespace ledcalc::drivers
