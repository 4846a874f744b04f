// The scan's rates and the limits its currents meet. Each limit is judged
// at the worst case's high corner: every segment pin at the highest peak,
// a port or a supply pin with every segment of a digit lit, a common line
// with all of them. A limit a proposed transistor takes over stays in the
// list, to say why the transistor is there.
#include <algorithm>
#include <limits>

#include "advice/pulsed/pulsed_steps.h"

namespace ledcalc {

namespace {

void Add(PulsedDesign &design, std::string what, const DrivePartFigures &part, double amps, double mostAmps,
         double ratedAmps = 0, bool takenOver = false)
{
    if (mostAmps > 0) {
        design.limits.push_back(
            {std::move(what), std::string(part.name), amps, ratedAmps, mostAmps, takenOver});
    }
}

void AddPartLimits(PulsedDesign &design, std::string what, const DrivePartFigures &part, double amps,
                   bool takenOver = false)
{
    Add(design, std::move(what), part, amps, part.mostAmps, part.ratedAmps, takenOver);
}

// A segment side that sources (common cathode) uses its port's sourcing sum.
void AddSegmentSums(PulsedDesign &design, const DrivePartFigures &segment, double peak)
{
    if (segment.kind != PartKind::LogicPin || design.lineLeds < 2) {
        return;
    }
    const double all = design.lineLeds * peak;
    const bool sources = !design.commonSwitch || FiguresOf(design.commonSwitch->part).side == PartSide::Sinks;
    Add(design, "one port's segment pins", segment, all,
        sources ? segment.portSourceAmps : segment.portSinkAmps);
    Add(design, "the segments' supply pin, all lit", segment, all, segment.supplyPinAmps);
}

// A switch carries the line at the high corner; its base current is set by
// its resistor alone.
void AddSwitchLimits(PulsedDesign &design, const std::optional<SwitchAdvice> &advice, double amps,
                     std::string what, const DrivePartFigures &logicPin)
{
    if (!advice) {
        return;
    }
    const DrivePartFigures &figures = FiguresOf(advice->part);
    AddPartLimits(design, std::move(what), figures, amps);
    if (figures.kind == PartKind::Bipolar && advice->baseOhms) {
        AddPartLimits(design, "the pin at its base", logicPin, advice->baseAmps);
    }
}

// The brightness every limit keeps, as the currents grow with it.
double BrightestAmps(const PulsedQuestion &question, const PulsedDesign &design, double high)
{
    double share = std::numeric_limits<double>::infinity();
    for (const LimitCheck &limit : design.limits) {
        if (!limit.takenOver && limit.amps > 0) {
            share = std::min(share, limit.mostAmps / limit.amps);
        }
    }
    if (high > 0) {
        share = std::min(share, design.allowedPeakAmps / high);
    }
    return std::min(1.0, share) * question.brightnessAmps;
}

} // namespace

void ApplyRates(const PulsedQuestion &question, PulsedDesign &design)
{
    switch (question.mode) {
    case DriveMode::Steady:
        break;
    case DriveMode::Pwm:
        design.scanHertz = question.pwmHertz;
        design.refreshHertz = question.pwmHertz;
        design.pulseSeconds = question.pwmDuty / question.pwmHertz;
        break;
    case DriveMode::Multiplexed:
    case DriveMode::Charlieplexed:
        design.scanHertz = 1 / question.digitSeconds;
        design.refreshHertz = design.scanHertz * design.duty;
        design.pulseSeconds = question.digitSeconds;
        break;
    }
    const PulseRating &rating = question.rating;
    design.withinPulseRating = question.mode != DriveMode::Steady &&
                               design.duty <= rating.dutyShare * (1 + kBinaryNoise) &&
                               design.pulseSeconds <= rating.widthSeconds * (1 + kBinaryNoise);
    design.allowedPeakAmps =
        design.withinPulseRating ? std::max(rating.peakAmps, rating.steadyAmps) : rating.steadyAmps;
}

void CheckLimits(const PulsedQuestion &question, const DrivePartFigures &segment,
                 const DrivePartFigures &logicPin, PulsedDesign &design)
{
    const double high = design.standardOhms ? design.worst.highAmps : design.peakAmps;
    design.lineAmps = design.lineLeds * high;
    const bool charlieplexed = question.mode == DriveMode::Charlieplexed;
    const bool multiplexed = question.mode == DriveMode::Multiplexed;
    if (segment.kind == PartKind::LogicPin) {
        const bool takenOver = design.segmentSwitch && design.segmentSwitch->proposed;
        AddPartLimits(design,
                      charlieplexed ? "each of the two pins"
                      : multiplexed ? "each segment's pin"
                                    : "the pin",
                      segment, high, takenOver);
    }
    AddSegmentSums(design, segment, high);
    AddSwitchLimits(design, design.segmentSwitch, high, multiplexed ? "each segment's line" : "the switch",
                    logicPin);
    if (multiplexed) {
        const DrivePartFigures common = PartFigures(question, question.commonPart);
        if (common.kind == PartKind::LogicPin) {
            AddPartLimits(design, "each digit's line", common, design.lineAmps,
                          design.commonSwitch.has_value());
        }
        AddSwitchLimits(design, design.commonSwitch, design.lineAmps, "each digit's line", logicPin);
    }
    design.brightestAmps = BrightestAmps(question, design, high);
}

} // namespace ledcalc
