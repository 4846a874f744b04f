// The drivers' shared model: the current a design gives at any supply, a
// linear part short of its headroom passing what a resistor would, a
// switching driver on cells drawing them down until it stops.
#include "advice/drivers/driver_model.h"

#include <algorithm>

#include "advice/drivers/driver_packages.h"

namespace ledcalc {
namespace {

// A headroom typed as 0 is taken as this, so that the current still has a
// slope to fall along.
constexpr double kLeastHeadroom = 0.01;
// What a source's own resistance takes at a current: nothing without one,
// whatever the current (nothing times infinity is not a number).
double SourceVolts(double amps, double sourceOhms)
{
    return sourceOhms > 0 ? amps * sourceOhms : 0;
}

// Whether a source with its own resistance (cells) gives a switching
// driver the LEDs' power over its efficiency: at most V^2 / 4r comes out
// of a source of open-circuit V and resistance r.
bool SourceGivesPower(const DesignSpread &string, double supplyVolts, double amps, bool fastest)
{
    const double sourceOhms = SourceOhmsAt(string, supplyVolts);
    if (!(sourceOhms > 0)) {
        return true;
    }
    const double ledVolts = LedVoltsAt(fastest ? string.ledLowVolts : string.ledHighVolts, string.led, amps);
    const double watts = (ledVolts + string.otherDropVolts) * amps / kSwitchingEfficiency;
    return watts <= supplyVolts * supplyVolts / (4 * sourceOhms);
}

} // namespace

namespace drivers {

DriverFigures FiguresFor(const DriverQuestion &question, DriverKind kind)
{
    return question.ownKind == kind ? question.ownFigures : TypicalFiguresAt(kind, WantedAmps(question));
}

double RegulatesFrom(const DesignSpread &string, double headroomVolts, double slowAmps)
{
    return LedVoltsAt(string.ledHighVolts, string.led, slowAmps) + OtherDropAt(string, true) + headroomVolts +
           SourceVolts(slowAmps, string.sourceLowOhms);
}

void Judge(DriverDesign &design, const DriverQuestion &question)
{
    const DesignSpread string = StringSpread(question);
    design.lowAmps = DriverAmpsAt(design, string, string.supplyLowVolts, false).value_or(0);
    design.highAmps = DriverAmpsAt(design, string, string.supplyHighVolts, true).value_or(0);
    const WorstCase range{design.lowAmps, design.highAmps, 0, 0, IsDark(string, design.lowAmps)};
    design.check = CheckBounds(range, DriverBounds(question));
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    // Typical parts: the LEDs as typed, the part at its set value.
    DesignSpread typical = string;
    typical.ledLowVolts = typical.ledHighVolts = question.leds * typed.ledVolts;
    DriverDesign set = design;
    set.figures.accuracy = 0;
    set.slowAmps = set.fastAmps = design.setAmps;
    design.typedAmps = DriverAmpsAt(set, typical, typed.supplyVolts, false).value_or(0);
    const double typedLeds = question.leds * typed.ledVolts;
    if (design.kind == DriverKind::Switching) {
        design.efficiency = kSwitchingEfficiency;
    } else if (typed.supplyVolts - typedLeds - string.otherDropVolts > 0) {
        // The same current flows through the LEDs and from the supply.
        design.efficiency = typedLeds / typed.supplyVolts;
    } else if (design.typedAmps > 0 && typed.supplyVolts > 0) {
        // LEDs typed at or above the supply still pass a little, on their
        // curve: at that current they take less than typed.
        design.efficiency =
            std::min(1.0, LedVoltsAt(typedLeds, string.led, design.typedAmps) / typed.supplyVolts);
    }
}

void LinearPower(DriverDesign &design, const DriverQuestion &question, double setVolts, double mostVolts)
{
    const DesignSpread string = StringSpread(question);
    const double amps = DriverAmpsAt(design, string, string.supplyHighVolts, true).value_or(0);
    // What the LEDs at that current and the source leave across the part.
    const double across = string.supplyHighVolts - LedVoltsAt(string.ledLowVolts, string.led, amps) -
                          string.otherDropVolts - SourceVolts(amps, string.sourceHighOhms);
    design.partVolts = std::max(0.0, across - setVolts);
    design.partWatts = design.partVolts * amps;
    design.setWatts = std::min(std::max(across, 0.0), setVolts) * amps;
    design.overVolts = design.partVolts > mostVolts;
    ChoosePackage(design, question.worst.ambientCelsius);
}

} // namespace drivers

std::optional<double> DriverAmpsAt(const DriverDesign &design, const DesignSpread &string, double supplyVolts,
                                   bool fastest)
{
    if (design.refusal != DriverRefusal::None) {
        return std::nullopt;
    }
    if (design.kind == DriverKind::Resistor) {
        const double ohms =
            design.setOhms * (fastest ? 1 - design.figures.accuracy : 1 + design.figures.accuracy);
        return SpreadAmpsAt(string, supplyVolts, ohms, !fastest);
    }
    const double regulated = fastest ? design.fastAmps : design.slowAmps;
    if (design.kind == DriverKind::Switching && !SourceGivesPower(string, supplyVolts, regulated, fastest)) {
        return 0; // the driver draws its source down until it stops
    }
    switch (design.topology) {
    case Topology::StepUp:
        if (supplyVolts > design.regulatesUpTo) {
            return std::nullopt; // above the LEDs a step-up driver no longer limits the current
        }
        return regulated;
    case Topology::StepUpDown:
        return regulated;
    case Topology::StepDown:
    case Topology::None:
        break;
    }
    if (!(regulated > 0)) {
        return 0;
    }
    // Short of its headroom a linear part passes less, as a resistor of
    // headroom / current would: the loop then sets the current.
    const double dropoutOhms = std::max(design.figures.headroomVolts, kLeastHeadroom) / regulated;
    return std::min(regulated, SpreadAmpsAt(string, supplyVolts, dropoutOhms, !fastest));
}

} // namespace ledcalc
