// The Pulsed page's verdict, the last line of its argument: what to buy, or
// why no part holds it. A limit of a part comes first, as no resistor mends
// it, and a switch its pin cannot work; then the resistor; a port's sum is mended by wiring, and a
// display that flickers by scanning faster, so both follow what to buy.
#include <algorithm>
#include <cmath>

#include "advice/pulsed/pulsed_words.h"
#include "advice/unit_text.h"
#include "advice/worst_case_text.h"

namespace ledcalc::pulsed_words {

namespace {

bool IsPortSum(const LimitCheck &limit)
{
    return limit.what == "one port's segment pins";
}

std::string SwitchFault(const std::optional<SwitchAdvice> &advice)
{
    if (!advice) {
        return {};
    }
    const DrivePartFigures &part = FiguresOf(advice->part);
    const std::string pin = "the pin's " + TypedVoltsText(advice->logicVolts);
    if (!advice->gateFullyOn) {
        return PartPhrase(advice->part) + " is not fully on from " + pin + ": take a logic-level MOSFET";
    }
    if (advice->cannotTurnOff) {
        return pin + " cannot turn " + PartPhrase(advice->part) + " off on the higher supply";
    }
    if (part.kind == PartKind::Bipolar && !advice->baseOhms) {
        return pin + " cannot drive the base of " + PartPhrase(advice->part);
    }
    return {};
}

// Why a transistor is proposed: the current the pin would carry over the
// current its figures hold at.
std::string WhyProposed(const SwitchAdvice &advice, const PulsedDesign &design)
{
    if (advice.forSupply) {
        return " (the supply, up to " + TypedVoltsText(design.corners.supplyHighVolts) +
               ", is above the pin's own " + TypedVoltsText(advice.logicVolts) + ")";
    }
    const auto taken = std::find_if(design.limits.begin(), design.limits.end(),
                                    [](const LimitCheck &limit) { return limit.takenOver; });
    if (taken == design.limits.end()) {
        return {};
    }
    return " (" + AmpsText(advice.amps) + ", over the pin's " +
           AmpsText(taken->ratedAmps > 0 ? taken->ratedAmps : taken->mostAmps) + ")";
}

std::string SwitchToBuy(const std::optional<SwitchAdvice> &advice, const std::string &where,
                        const PulsedDesign &design)
{
    if (!advice) {
        return {};
    }
    std::string text =
        " and " + PartPhrase(advice->part) + where + (advice->proposed ? WhyProposed(*advice, design) : "");
    if (advice->baseOhms) {
        text += " with " + PartText(*advice->baseOhms, ESeries::E12) + " at its base";
    }
    return text;
}

std::string WhatToBuy(const PulsedQuestion &question, const PulsedDesign &design)
{
    const std::string part = PartText(design.standardOhms.value_or(0), question.series);
    std::string text;
    switch (question.mode) {
    case DriveMode::Multiplexed:
        text = "Buy " + part + " for each of the " + std::to_string(question.segments) + " segments" +
               SwitchToBuy(design.commonSwitch, " for each digit's line", design);
        break;
    case DriveMode::Charlieplexed:
        text = "Buy " + part + " for each of the " + std::to_string(question.pins) + " pins";
        break;
    case DriveMode::Steady:
    case DriveMode::Pwm:
        text = "Buy " + part + SwitchToBuy(design.segmentSwitch, " to switch it", design);
        break;
    }
    return text + ": " + AmpsText(design.peakAmps) + " peak, as bright as a steady " +
           AmpsText(design.averageAmps);
}

std::string PortRemedy(const PulsedDesign &design)
{
    const auto port = std::find_if(design.limits.begin(), design.limits.end(),
                                   [](const LimitCheck &limit) { return IsPortSum(limit) && limit.Over(); });
    if (port == design.limits.end()) {
        return {};
    }
    const int ports = static_cast<int>(std::ceil(port->amps / port->mostAmps));
    return "; spread the segment pins over " + std::to_string(ports) + " ports: together up to " +
           AmpsText(port->amps) + ", over one port's " + AmpsText(port->mostAmps);
}

} // namespace

std::string VerdictLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    const auto partOver =
        std::find_if(design.limits.begin(), design.limits.end(), [](const LimitCheck &limit) {
            return !limit.takenOver && !IsPortSum(limit) && limit.Over();
        });
    const std::string brightest =
        "; at most as bright as a steady " + AmpsText(design.brightestAmps) + " keeps every limit";
    if (partOver != design.limits.end()) {
        return "No part holds it: " + partOver->what + " (" + partOver->partName + ") carries up to " +
               AmpsText(partOver->amps) + ", over its " + AmpsText(partOver->mostAmps) + brightest + ".";
    }
    for (const auto *advice : {&design.segmentSwitch, &design.commonSwitch}) {
        if (const std::string fault = SwitchFault(*advice); !fault.empty()) {
            return "No part holds it: " + fault + ".";
        }
    }
    if (!design.standardOhms) {
        return "No resistor holds it: at the peak of " + AmpsText(design.peakAmps) +
               " the LED and the parts' drops take all of the supply; ask for less brightness.";
    }
    if (!design.check.Holds()) {
        return "No standard value holds it: the peak is " +
               BoundsFaults(design.check, design.worst.lowAmps, design.worst.highAmps, design.bounds,
                            design.corners, design.peakAmps) +
               (design.check.over && !design.check.dim ? brightest : "") + ".";
    }
    std::string text = WhatToBuy(question, design) + PortRemedy(design);
    if (question.mode != DriveMode::Steady && design.refreshHertz < kLeastFlickerFreeHertz) {
        text += "; but at " + HertzText(design.refreshHertz) + " it flickers: scan faster";
    }
    return text + ".";
}

} // namespace ledcalc::pulsed_words
