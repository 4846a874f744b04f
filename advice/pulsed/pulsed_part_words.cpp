// The Pulsed page's lines about the parts: each part as a phrase, the
// transistor on a line and how it is driven, each limit the currents meet,
// and the assumptions with their sources.
#include <algorithm>
#include <cctype>
#include <vector>

#include "advice/pulsed/pulsed_switch.h"
#include "advice/pulsed/pulsed_words.h"
#include "advice/unit_text.h"

namespace ledcalc::pulsed_words {

namespace {

// How a current stands against its part's figures.
std::string AgainstFigures(const LimitCheck &limit)
{
    const bool sum = limit.ratedAmps <= 0;
    const bool oneLimit = sum || limit.ratedAmps >= limit.mostAmps;
    const std::string most = AmpsText(limit.mostAmps) + (sum        ? " in all"
                                                         : oneLimit ? " limit"
                                                                    : " absolute maximum");
    if (limit.Over()) {
        return "over its " + most;
    }
    if (limit.OverRated()) {
        return "over the " + AmpsText(limit.ratedAmps) + " its figures are given at, within its " + most +
               ": its drop grows beyond its figures";
    }
    return "within its " + most;
}

std::string LimitWords(const LimitCheck &limit)
{
    return AgainstFigures(limit) + (limit.takenOver ? "; a transistor takes it (see Transistor)" : "");
}

std::string SwitchWords(const SwitchAdvice &advice)
{
    const DrivePartFigures &part = FiguresOf(advice.part);
    const std::string pin = "the pin's " + TypedVoltsText(advice.logicVolts);
    std::string text = PartPhrase(advice.part) + ": " + VoltsText(advice.dropVolts) + " across it at " +
                       AmpsText(advice.amps);
    if (part.kind == PartKind::Darlington) {
        text += "; its input has a resistor of its own, so it takes the pin straight";
    } else if (part.kind == PartKind::Bipolar && advice.baseOhms) {
        text += "; " + PartText(*advice.baseOhms, ESeries::E12) + " from " + pin +
                " to its base: " + AmpsText(advice.baseAmps) + ", a forced gain of " +
                SignificantText(advice.amps / advice.baseAmps) + " (10 to 20 takes " +
                UnitRangeText(advice.lowBaseOhms, advice.highBaseOhms, kOhmsLadder) + ")";
    } else if (part.kind == PartKind::Bipolar) {
        text += "; " + pin + " cannot drive its base";
    } else if (advice.gateFullyOn) {
        text += "; its gate is fully on from " + pin + " (its on-resistance is given at " +
                TypedVoltsText(part.controlVolts) +
                "); 100 \u03A9 in series with the gate and 100 k\u03A9 "
                "from gate to source are usual";
    } else {
        text += "; its gate is not fully on from " + pin + " (its on-resistance is given at " +
                TypedVoltsText(part.controlVolts) + "): take a logic-level MOSFET";
    }
    if (advice.cannotTurnOff) {
        text += "; on a high side above " + pin +
                " the pin cannot turn it off: drive it through a small NPN "
                "with a pull-up to the supply";
    }
    return text;
}

} // namespace

std::string PartPhrase(DrivePart part)
{
    switch (part) {
    case DrivePart::AtmegaPin:
        return "an ATmega328P-class pin";
    case DrivePart::Rp2040Pin:
        return "an RP2040 pin at its default 4 mA drive";
    case DrivePart::Rp2040StrongPin:
        return "an RP2040 pin at 12 mA drive";
    case DrivePart::Esp32Pin:
        return "an ESP32 pin";
    case DrivePart::Stm32Pin:
        return "an STM32F1-class pin";
    case DrivePart::ShiftRegister:
        return "a 74HC595 output";
    case DrivePart::DarlingtonArray:
        return "a ULN2003 channel";
    case DrivePart::SmallNpn:
        return "a 2N2222A-class NPN";
    case DrivePart::SmallNmos:
        return "a 2N7000-class N-MOSFET";
    case DrivePart::LogicNmos:
        return "an AO3400-class logic-level N-MOSFET";
    case DrivePart::SmallPnp:
        return "a 2N2907A-class PNP";
    case DrivePart::LogicPmos:
        return "an AO3401-class logic-level P-MOSFET";
    case DrivePart::OwnPin:
        break;
    }
    return "your pin";
}

std::string TransistorLine(const PulsedDesign &design)
{
    std::string text;
    if (design.segmentSwitch) {
        const std::string why = design.segmentSwitch->forSupply
                                    ? "The supply is above the pin's own, so "
                                    : "The pin cannot carry the LED's current, so ";
        text = (design.segmentSwitch->proposed ? why : "") + SwitchWords(*design.segmentSwitch) + ".";
    }
    if (design.commonSwitch) {
        text += (text.empty() ? "" : " ") + std::string("On each digit's line") +
                (design.commonSwitch->proposed ? ", as a pin cannot carry it: " : ": ") +
                SwitchWords(*design.commonSwitch) + ".";
    }
    return text;
}

std::string LimitLines(const PulsedDesign &design)
{
    std::string text;
    for (const LimitCheck &limit : design.limits) {
        std::string what = limit.what;
        what.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(what.front())));
        text += (text.empty() ? "" : "\n") + what + " (" + limit.partName + "): up to " +
                AmpsText(limit.amps) + ", " + LimitWords(limit) + ".";
    }
    return text;
}

std::string AssumptionsLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    std::vector<DrivePart> parts{question.segmentPart};
    if (question.mode == DriveMode::Multiplexed) {
        parts.push_back(question.commonPart);
    }
    for (const auto *advice : {&design.segmentSwitch, &design.commonSwitch}) {
        if (*advice) {
            parts.push_back((*advice)->part);
        }
    }
    std::string sources;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (std::find(parts.begin(), parts.begin() + static_cast<std::ptrdiff_t>(i), parts[i]) ==
            parts.begin() + static_cast<std::ptrdiff_t>(i)) {
            sources += std::string(sources.empty() ? "" : "; ") + std::string(FiguresOf(parts[i]).source);
        }
    }
    std::string text = "Typical datasheet figures (" + sources +
                       "); a part's drop grows with its current from its figures' point. The LED's curve "
                       "is that of an LED rated for two-thirds of its steady limit. A pin does not limit "
                       "its own current: an LED with no resistor takes all a pin gives, over its absolute "
                       "maximum.";
    if (question.mode == DriveMode::Multiplexed) {
        text += " Each segment has a resistor of its own, which serves that segment of every digit: one "
                "resistor in the common line would dim a digit as more of its segments light. The segment "
                "pins sit on one port.";
    }
    return text;
}

} // namespace ledcalc::pulsed_words
