// The pulsed circuit worked out. The resistor of each LED line is sized at
// the peak, at the typed supply, with the LED at its voltage there and the
// parts' typical drops, every segment of a digit lit; it is then checked
// over the worst case's corners as the worst-case page checks a part: the
// lowest corner with the parts at their most drop, the highest with the
// strongest parts, whose drop is no more than its fixed part.
#include "advice/pulsed/pulsed_design.h"

#include <cmath>

#include "advice/pulsed/pulsed_steps.h"
#include "advice/pulsed/pulsed_switch.h"
#include "advice/question_check.h"
#include "advice/unit_text.h"

namespace ledcalc {

namespace {

constexpr int kMostCount = 64;

std::string QuestionProblem(const PulsedQuestion &q)
{
    if (!q.worst.typed) {
        return kNoCalculationText;
    }
    const PulseRating &r = q.rating;
    if (!AllFinite(q.worst) ||
        !AllFinite({q.brightnessAmps, q.pwmDuty, q.pwmHertz, q.digitSeconds, r.steadyAmps, r.peakAmps,
                    r.dutyShare, r.widthSeconds, q.own.mostAmps, q.own.dropVolts})) {
        return kNotANumberText;
    }
    std::string spread = FirstProblem({RangesProblem(q.worst.spread), CurveProblem(q.worst.spread)});
    if (!spread.empty()) {
        return spread;
    }
    if (!(q.brightnessAmps > 0)) {
        return "The brightness must be a current above 0.";
    }
    const bool counts = q.digits >= 1 && q.digits <= kMostCount && q.segments >= 1 &&
                        q.segments <= kMostCount && q.pins >= 2 && q.pins <= kMostCount;
    const bool rates = q.pwmHertz > 0 && q.digitSeconds > 0 && std::isfinite(1 / q.digitSeconds) &&
                       std::isfinite(q.pwmHertz / q.pwmDuty);
    const bool duty = q.pwmDuty > 0 && q.pwmDuty <= 1;
    if (!counts || !duty || !rates) {
        return "The duty must be above 0 and at most 100 %, the rates and times above 0, and the counts "
               "from 1 (2 pins) to 64.";
    }
    const bool ratedDuty = r.dutyShare > 0 && r.dutyShare <= 1;
    if (!(r.steadyAmps > 0) || !(r.peakAmps > 0) || !ratedDuty || !(r.widthSeconds > 0) ||
        !(q.own.mostAmps > 0) || q.own.dropVolts < 0) {
        return "The LED's ratings and your pin's limit must be above 0.";
    }
    return {};
}

// A multiplexed display's two sides: the common line sinks (common cathode)
// unless one of the parts can only work the other way round.
std::string SidesProblem(const PulsedQuestion &q)
{
    if (q.mode == DriveMode::Charlieplexed && FiguresOf(q.segmentPart).kind != PartKind::LogicPin) {
        return "Charlieplexing needs logic pins, which source, sink and let go: a transistor does only one.";
    }
    if (q.mode != DriveMode::Multiplexed) {
        return {};
    }
    const PartSide segment = FiguresOf(q.segmentPart).side;
    const PartSide common = FiguresOf(q.commonPart).side;
    if (segment != PartSide::Both && segment == common) {
        return segment == PartSide::Sinks
                   ? "Both parts only sink: one side of the display must source the current."
                   : "Both parts only source: one side of the display must sink the current.";
    }
    return {};
}

// Whether the supply rises above what a logic pin may stand at.
bool AboveItsSupply(const DrivePartFigures &pin, const DesignSpread &spread)
{
    return spread.supplyHighVolts > pin.logicVolts + kPinAboveSupplyVolts;
}

// Multiplexed or charlieplexed, the segment pins source the LEDs from their
// own supply, so the LEDs' supply can be no higher.
std::string SupplyProblem(const PulsedQuestion &q)
{
    const DrivePartFigures segment = PartFigures(q, q.segmentPart);
    const bool scanned = q.mode == DriveMode::Multiplexed || q.mode == DriveMode::Charlieplexed;
    if (!scanned || segment.kind != PartKind::LogicPin || !AboveItsSupply(segment, q.worst.spread)) {
        return {};
    }
    return "The pins drive the LEDs from their chip's own " + TypedVoltsText(segment.logicVolts) +
           ": a supply up to " + TypedVoltsText(q.worst.spread.supplyHighVolts) +
           " needs a transistor on each line, or the LEDs on the chip's supply.";
}

// The logic pin that drives the transistors: the first chosen chip's, else
// a common one on the supply's logic level.
DrivePartFigures LogicPinOf(const PulsedQuestion &q)
{
    if (FiguresOf(q.segmentPart).kind == PartKind::LogicPin) {
        return PartFigures(q, q.segmentPart);
    }
    if (q.mode == DriveMode::Multiplexed && FiguresOf(q.commonPart).kind == PartKind::LogicPin) {
        return PartFigures(q, q.commonPart);
    }
    constexpr double kLowLogicVolts = 3.6;
    return FiguresOf(q.worst.TypedOrZeros().supplyVolts <= kLowLogicVolts ? DrivePart::Stm32Pin
                                                                          : DrivePart::AtmegaPin);
}

// A line's switch: where a logic pin cannot carry the line, the one proposed
// for it; where the chosen part is a transistor, that one; none where a pin
// carries it. Gives what the line's current runs through.
DrivePartFigures SwitchLine(DrivePart chosen, const DrivePartFigures &figures, bool overCurrent,
                            PartSide side, double amps, const DrivePartFigures &logicPin,
                            const DesignSpread &spread, std::optional<SwitchAdvice> &advice)
{
    const bool pin = figures.kind == PartKind::LogicPin;
    const bool forSupply = pin && AboveItsSupply(figures, spread);
    const bool pinCannot = pin && (overCurrent || forSupply);
    if (pin && !pinCannot) {
        return figures;
    }
    const DrivePart part = pinCannot ? ProposedSwitch(side, amps, logicPin) : chosen;
    SwitchAdvice switched = AdviseSwitch(part, amps, logicPin, spread.supplyLowVolts, spread.supplyHighVolts);
    switched.proposed = pinCannot;
    switched.forSupply = forSupply;
    advice = switched;
    return FiguresOf(part);
}

} // namespace

bool LimitCheck::Over() const
{
    return amps > mostAmps * (1 + kBinaryNoise);
}

bool LimitCheck::OverRated() const
{
    return ratedAmps > 0 && amps > ratedAmps * (1 + kBinaryNoise);
}

PulsedDesign DesignPulsed(const PulsedQuestion &question)
{
    PulsedDesign design;
    design.problem =
        FirstProblem({QuestionProblem(question), SidesProblem(question), SupplyProblem(question)});
    if (!design.problem.empty()) {
        return design;
    }
    design.duty = DutyOf(question);
    design.leds = LedCount(question);
    design.lineLeds = question.mode == DriveMode::Multiplexed ? question.segments : 1;
    const bool pwm = question.mode == DriveMode::Pwm;
    design.peakAmps = pwm ? question.brightnessAmps : question.brightnessAmps / design.duty;
    design.averageAmps = design.peakAmps * design.duty;
    if (!std::isfinite(design.peakAmps)) {
        design.problem = "The brightness asks for a peak beyond any current.";
        return design;
    }
    ApplyRates(question, design);

    const DrivePartFigures logicPin = LogicPinOf(question);
    const DesignSpread &spread = question.worst.spread;
    const DrivePartFigures segment = PartFigures(question, question.segmentPart);
    const bool single = question.mode == DriveMode::Steady || question.mode == DriveMode::Pwm;
    const bool overCurrent = single && design.peakAmps > segment.ratedAmps;
    const DrivePartFigures inLoop = SwitchLine(question.segmentPart, segment, overCurrent, PartSide::Sinks,
                                               design.peakAmps, logicPin, spread, design.segmentSwitch);
    std::optional<DrivePartFigures> common;
    if (question.mode == DriveMode::Multiplexed) {
        const DrivePartFigures chosen = PartFigures(question, question.commonPart);
        const double lineAmps = design.lineLeds * design.peakAmps;
        const bool lineCannot = lineAmps > chosen.ratedAmps;
        const PartSide side = segment.side == PartSide::Sinks ? PartSide::Sources : PartSide::Sinks;
        common = SwitchLine(question.commonPart, chosen, lineCannot, side, lineAmps, logicPin, spread,
                            design.commonSwitch);
    }
    SizeResistor(question, inLoop, common, design);
    CheckLimits(question, segment, logicPin, design);
    return design;
}

} // namespace ledcalc
