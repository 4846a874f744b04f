// Switches on a line. A bipolar's base resistor comes from the pin's
// voltage less its own drop and the base-emitter voltage, for a base
// current between a tenth and a twentieth of the line's; the standard value
// taken is the E12 one nearest their middle. A high-side switch is turned
// off by the pin's high level, which must reach the supply.
#include "advice/pulsed/pulsed_switch.h"

#include <cmath>

namespace ledcalc {

namespace {

// A high-side switch stays a little on where its supply is more than this
// over the pin's high level.
constexpr double kTurnOffMarginVolts = 0.5;

// The E12 value nearest (by ratio) the geometric middle of the range, where
// one lies within it.
std::optional<double> StandardWithin(double lowOhms, double highOhms)
{
    if (!(lowOhms > 0) || !(highOhms >= lowOhms)) {
        return std::nullopt;
    }
    const double middle = std::sqrt(lowOhms * highOhms);
    std::optional<double> best;
    for (const double value : StandardValues(ESeries::E12)) {
        const bool within = value >= lowOhms * (1 - kBinaryNoise) && value <= highOhms * (1 + kBinaryNoise);
        if (within && (!best || std::abs(std::log(value / middle)) < std::abs(std::log(*best / middle)))) {
            best = value;
        }
    }
    return best;
}

void AdviseBase(SwitchAdvice &advice, const DrivePartFigures &part, const DrivePartFigures &logicPin,
                double supplyHighVolts, bool highSide)
{
    // The pin pulls a low-side base up to its high level, a high-side base
    // down to its low level, from the supply the emitter sits at.
    const double drive = (highSide ? supplyHighVolts : logicPin.logicVolts) - part.controlVolts;
    const double pinOhms = DropOhms(logicPin, false);
    if (!(drive > 0) || !(advice.amps > 0)) {
        return;
    }
    advice.lowBaseOhms = drive / (advice.amps / kLeastForcedGain) - pinOhms;
    advice.highBaseOhms = drive / (advice.amps / kMostForcedGain) - pinOhms;
    advice.baseOhms = StandardWithin(advice.lowBaseOhms, advice.highBaseOhms);
    if (advice.baseOhms) {
        advice.baseAmps = drive / (*advice.baseOhms + pinOhms);
    }
}

} // namespace

DrivePart ProposedSwitch(PartSide side, double amps, const DrivePartFigures &logicPin)
{
    const DrivePart bipolar = side == PartSide::Sinks ? DrivePart::SmallNpn : DrivePart::SmallPnp;
    const DrivePartFigures &figures = FiguresOf(bipolar);
    const bool carries = amps <= figures.ratedAmps;
    const bool pinDrivesBase = amps / kMostForcedGain <= logicPin.ratedAmps;
    if (carries && pinDrivesBase) {
        return bipolar;
    }
    return side == PartSide::Sinks ? DrivePart::LogicNmos : DrivePart::LogicPmos;
}

SwitchAdvice AdviseSwitch(DrivePart part, double amps, const DrivePartFigures &logicPin,
                          double supplyLowVolts, double supplyHighVolts)
{
    const DrivePartFigures &figures = FiguresOf(part);
    SwitchAdvice advice;
    advice.part = part;
    advice.amps = amps;
    advice.dropVolts = DropAt(figures, amps, false);
    advice.logicVolts = logicPin.logicVolts;
    const bool highSide = figures.side == PartSide::Sources;
    advice.cannotTurnOff = highSide && supplyHighVolts > logicPin.logicVolts + kTurnOffMarginVolts;
    if (figures.kind == PartKind::Bipolar) {
        AdviseBase(advice, figures, logicPin, supplyHighVolts, highSide);
    } else if (figures.kind == PartKind::Mosfet) {
        // The gate is driven across the pin's whole swing: from its high
        // level on the low side, from the supply down to 0 V on the high.
        const double gateVolts = highSide ? supplyLowVolts : logicPin.logicVolts;
        advice.gateFullyOn = gateVolts >= figures.controlVolts;
    }
    return advice;
}

} // namespace ledcalc
