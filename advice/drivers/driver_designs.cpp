// Each kind designed for the circuit: its set part chosen to keep the
// bounds where one can, then judged by the shared model.
#include "advice/drivers/current_drivers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "advice/drivers/driver_model.h"
#include "advice/drivers/driver_packages.h"

namespace ledcalc {
namespace {

using drivers::FiguresFor;
using drivers::Judge;
using drivers::kRatedCelsius;
using drivers::LinearPower;
using drivers::RegulatesFrom;
using drivers::ResistorLoad;
using drivers::SwitchingLoad;

DriverDesign ResistorDesign(const DriverQuestion &question)
{
    DriverDesign design;
    design.figures = {0, Tolerance(question.series)};
    const DesignSpread string = StringSpread(question);
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    std::optional<double> ohms;
    // The checked value was meant for one LED, so a longer string gets its resistor worked out
    // anew. A checked 0 is kept as it is: no resistor.
    if (question.leds == 1 && question.checkedOhms) {
        ohms = question.checkedOhms;
    } else {
        // 12 V less three LEDs of 3 V leaves 3 V, which at 20 mA asks for 150 ohms. With nothing
        // left over there is no resistance to work out, and the kind is refused.
        const double drop = typed.supplyVolts - question.leds * typed.ledVolts - string.otherDropVolts;
        if (!(drop > 0)) {
            design.refusal = DriverRefusal::NoResistorDrop;
            return design;
        }
        ohms = StandardAtOrAbove(question.series, drop / typed.amps);
    }
    if (!ohms) {
        design.refusal = DriverRefusal::NoPart;
        return design;
    }
    // The part the worst case proposes where the first does not hold.
    design.setOhms =
        HoldingStandardOhms(*ohms, question.series, string, DriverBounds(question)).value_or(*ohms);
    // Worked out with the final value, after any change for the bounds, so that the volts and
    // watts belong to the part that is proposed.
    const WorstCase worst = WorstCaseWith(design.setOhms, question.series, string);
    // The typed current is what the resistor is meant for; the standard value usually gives a
    // somewhat different one.
    design.setAmps = typed.amps;
    design.partVolts = worst.highResistorVolts;
    design.partWatts = worst.highResistorWatts;
    design.load = ResistorLoad(design.partWatts, question.worst.ambientCelsius);
    Judge(design, question);
    return design;
}

DriverDesign TwoTerminalDesign(const DriverQuestion &question)
{
    DriverDesign design;
    design.kind = DriverKind::TwoTerminal;
    design.figures = FiguresFor(question, design.kind);
    const double wanted = question.worst.TypedOrZeros().amps;
    const CurrentBounds bounds = DriverBounds(question);
    const double accuracy = design.figures.accuracy;
    // The common current nearest the wanted one among those that keep the
    // bounds, or nearest of all where none does.
    const auto fits = [&](double amps) {
        // Both ends of the part's accuracy must keep the bounds: a 20 mA part at 10 % needs a
        // lowest current of at most 18 mA and a cap of at least 22 mA. A cap of 0 means there is
        // none.
        return amps * (1 - accuracy) >= bounds.lowestAmps * (1 - kBinaryNoise) &&
               (bounds.capAmps == 0 || amps * (1 + accuracy) <= bounds.capAmps * (1 + kBinaryNoise));
    };
    const auto nearer = [wanted](double a, double b) { return std::abs(a - wanted) < std::abs(b - wanted); };
    std::optional<double> best;
    // The first pass takes only currents that fit; the second, reached when none did, takes any.
    // Since nearer is strict, the earlier of two equally near currents stays.
    for (const bool mustFit : {true, false}) {
        for (const double amps : kTwoTerminalAmps) {
            if ((!mustFit || fits(amps)) && (!best || nearer(amps, *best))) {
                best = amps;
            }
        }
        if (best) {
            break;
        }
    }
    // The nearest part may still be far off, in either direction: 20 mA for a wanted 25 mA is off
    // by a share of 0.2. Beyond kFarOverShare it counts as no part at all.
    if (!best || std::abs(*best / wanted - 1) > kFarOverShare) {
        design.refusal = DriverRefusal::NoPart;
        return design;
    }
    design.setAmps = *best;
    design.slowAmps = *best * (1 - accuracy);
    design.fastAmps = *best * (1 + accuracy);
    design.regulatesFrom =
        RegulatesFrom(StringSpread(question), design.figures.headroomVolts, design.slowAmps);
    LinearPower(design, question, 0, kTwoTerminalMostVolts);
    Judge(design, question);
    return design;
}

// A regulator whose current a standard resistor sets, I = volts / R: the
// value at or above volts / wanted, larger where the fastest corner would
// pass the cap, smaller where the slowest would fall under the part's
// minimum load.
DriverDesign SetByResistor(const DriverQuestion &question, DriverKind kind, double setVolts, int parts,
                           double leastAmps = 0)
{
    DriverDesign design;
    design.kind = kind;
    design.parts = parts;
    design.figures = FiguresFor(question, kind);
    const double wanted = question.worst.TypedOrZeros().amps;
    const double tolerance = Tolerance(question.series);
    const double accuracy = design.figures.accuracy;
    const CurrentBounds bounds = DriverBounds(question);
    // 1.25 V for 20 mA asks for 62.5 ohms; E12 gives 68 ohms, which sets 18.4 mA. Rounding up
    // keeps the nominal current at or under the wanted one.
    const std::optional<double> first = StandardAtOrAbove(question.series, setVolts / wanted);
    if (!first) {
        design.refusal = DriverRefusal::NoPart;
        return design;
    }
    design.setOhms = *first;
    // Highest set voltage over lowest resistance. At 2 % accuracy and 5 % tolerance, 1.25 V and 68
    // ohms give 1.275 V / 64.6 ohms, or 19.7 mA.
    const auto fastest = [&](double ohms) { return setVolts * (1 + accuracy) / (ohms * (1 - tolerance)); };
    if (bounds.capAmps > 0 && fastest(design.setOhms) > bounds.capAmps * (1 + kBinaryNoise)) {
        // The values rise, so the first that keeps the cap lowers the current least. If none does,
        // the first choice stays and is judged as it is.
        for (const double ohms : StandardValues(question.series)) {
            if (ohms > design.setOhms && fastest(ohms) <= bounds.capAmps * (1 + kBinaryNoise)) {
                design.setOhms = ohms;
                design.setUnderLimit = bounds.capIsLimit;
                break;
            }
        }
    }
    const auto slowest = [&](double ohms) { return setVolts * (1 - accuracy) / (ohms * (1 + tolerance)); };
    // Tested after the cap, since a resistor raised for the cap may bring the slowest corner under
    // the minimum load. A kind without a minimum passes 0 and skips this.
    if (slowest(design.setOhms) < leastAmps * (1 - kBinaryNoise)) {
        // The largest value that keeps the slowest part at its minimum
        // load, where that keeps the cap too.
        const std::vector<double> values = StandardValues(question.series);
        // Searched from the largest value down. For 10 mA from 1.25 V the first choice in E12 is
        // 150 ohms; at 2 % and 5 %, 120 ohms still gives only 9.7 mA at its slowest, so 100 ohms
        // is taken, with 11.7 mA.
        const auto within = std::find_if(values.rbegin(), values.rend(), [&](double ohms) {
            return slowest(ohms) >= leastAmps * (1 - kBinaryNoise);
        });
        // A smaller resistor raises the fastest corner too, so the cap is tested again. Where the
        // cap had already raised the value, each smaller one breaks it, and the kind is refused.
        // The test against rend() must come first, as it guards the dereference.
        const bool capKept = within != values.rend() &&
                             (bounds.capAmps == 0 || fastest(*within) <= bounds.capAmps * (1 + kBinaryNoise));
        if (!capKept) {
            design.refusal = DriverRefusal::UnderLeastAmps;
            return design;
        }
        design.setOhms = *within;
    }
    // From here on the design follows the resistor chosen, not the wanted current.
    design.setAmps = setVolts / design.setOhms;
    design.slowAmps = slowest(design.setOhms);
    design.fastAmps = fastest(design.setOhms);
    design.regulatesFrom =
        RegulatesFrom(StringSpread(question), design.figures.headroomVolts, design.slowAmps);
    LinearPower(design, question, setVolts * (1 + accuracy), kLinearMostVolts);
    Judge(design, question);
    return design;
}

DriverDesign AdjustableDesign(const DriverQuestion &question)
{
    const double wanted = question.worst.TypedOrZeros().amps;
    // Refused before any resistor is sought, but with its parts and figures filled in.
    // SetByResistor tests the minimum again at the slowest corner, which can fall under it even
    // where the wanted current does not.
    if (wanted < kAdjustableLeastAmps * (1 - kBinaryNoise) || wanted > MostAmpsOf(DriverKind::Adjustable)) {
        DriverDesign design;
        design.kind = DriverKind::Adjustable;
        design.parts = 2;
        design.figures = FiguresFor(question, design.kind);
        design.refusal = wanted > MostAmpsOf(DriverKind::Adjustable) ? DriverRefusal::OverMostAmps
                                                                     : DriverRefusal::UnderLeastAmps;
        return design;
    }
    return SetByResistor(question, DriverKind::Adjustable, kAdjustableReferenceVolts, 2,
                         kAdjustableLeastAmps);
}

DriverDesign TransistorsDesign(const DriverQuestion &question)
{
    // The base-emitter voltage is what sets the current, and it falls with warmth: 20 degrees
    // above kRatedCelsius it is 0.61 V, so 20 mA asks for 30.5 ohms instead of 32.5.
    const double baseEmitter =
        kBaseEmitterVolts + kBaseEmitterVoltsPerKelvin * (question.worst.ambientCelsius - kRatedCelsius);
    return SetByResistor(question, DriverKind::Transistors, baseEmitter, 4);
}

// A current two significant figures long at or under the given one:
// 333 mA gives 330 mA.
double RoundedDown(double amps)
{
    // For 0.333 A the step is 0.01 A, and 33.3 steps become 33. The noise factor keeps an exact
    // 0.33 A from dropping to 0.32 A. The current must be above 0 for its logarithm.
    const double step = std::pow(10.0, std::floor(std::log10(amps)) - 1);
    return std::floor(amps / step * (1 + kBinaryNoise)) * step;
}

// Set to the wanted current by its own resistor, within its accuracy; set
// lower where that accuracy would pass the limit.
DriverDesign SetToWanted(const DriverQuestion &question, DriverKind kind, int parts)
{
    DriverDesign design;
    design.kind = kind;
    design.parts = parts;
    design.figures = FiguresFor(question, kind);
    design.setAmps = WantedAmps(question);
    const CurrentBounds bounds = DriverBounds(question);
    const double accuracy = design.figures.accuracy;
    // Wanting 20 mA at 10 % accuracy under a 20 mA limit would reach 22 mA. 20 / 1.1 is 18.18 mA,
    // rounded down to 18 mA, which reaches 19.8 mA. A cap that is not the limit lowers nothing
    // here.
    if (bounds.capIsLimit && design.setAmps * (1 + accuracy) > bounds.capAmps * (1 + kBinaryNoise)) {
        const double lowered = RoundedDown(bounds.capAmps / (1 + accuracy));
        // False also for a result that is not a number, so the wanted current then stays.
        if (lowered > 0) {
            design.setAmps = lowered;
            design.setUnderLimit = true;
        }
    }
    design.slowAmps = design.setAmps * (1 - accuracy);
    design.fastAmps = design.setAmps * (1 + accuracy);
    return design;
}

// Where the supply leaves a kind's own range, it is not proposed.
DriverRefusal SupplyRefusal(const DriverQuestion &question, DriverKind kind)
{
    const SupplyRange range = SupplyRangeOf(kind);
    const DesignSpread &spread = question.worst.spread;
    // A most of 0 is no bound. The upper end is tested first, so a supply that leaves the range at
    // both ends is reported as over it.
    if (range.mostVolts > 0 && spread.supplyHighVolts > range.mostVolts * (1 + kBinaryNoise)) {
        return DriverRefusal::OverSupply;
    }
    if (spread.supplyLowVolts < range.leastVolts * (1 - kBinaryNoise)) {
        return DriverRefusal::UnderSupply;
    }
    return DriverRefusal::None;
}

DriverDesign LinearSetToWanted(const DriverQuestion &question, DriverKind kind)
{
    DriverDesign design = SetToWanted(question, kind, 2);
    const double most = MostAmpsOf(kind);
    // The current tested is the one set, perhaps already lowered for the limit: a wanted 10 mA
    // lowered to 9 mA is refused where the kind's least is 10 mA.
    if (most > 0 && design.setAmps > most * (1 + kBinaryNoise)) {
        design.refusal = DriverRefusal::OverMostAmps;
    } else if (design.setAmps < LeastAmpsOf(kind) * (1 - kBinaryNoise)) {
        design.refusal = DriverRefusal::UnderLeastAmps;
    } else {
        design.refusal = SupplyRefusal(question, kind);
    }
    if (design.refusal != DriverRefusal::None) {
        return design;
    }
    design.regulatesFrom =
        RegulatesFrom(StringSpread(question), design.figures.headroomVolts, design.slowAmps);
    LinearPower(design, question, 0, kLinearMostVolts);
    Judge(design, question);
    return design;
}

DriverDesign SwitchingDesign(const DriverQuestion &question)
{
    constexpr int kSwitchingParts = 6; // the driver, an inductor, a diode, two capacitors, a sense resistor
    DriverDesign design = SetToWanted(question, DriverKind::Switching, kSwitchingParts);
    const DesignSpread string = StringSpread(question);
    const double headroom = design.figures.headroomVolts;
    // No upper end, unless the step-up case below sets one.
    design.regulatesUpTo = std::numeric_limits<double>::max();
    // The highest supply a step-up driver can work from, taken where the LEDs need least: 6 V on
    // them, no other drop and 1 V of headroom give 5 V.
    const double below =
        LedVoltsAt(string.ledLowVolts, string.led, design.fastAmps) + string.otherDropVolts - headroom;
    // Step-down needs even the lowest supply to be high enough, step-up needs even the highest to
    // be low enough; a range that meets neither takes the kind that does both. Only step-down sets
    // regulatesFrom, which stays 0 for the others.
    if (string.supplyLowVolts >= RegulatesFrom(string, headroom, design.slowAmps)) {
        design.topology = Topology::StepDown;
        design.regulatesFrom = RegulatesFrom(string, headroom, design.slowAmps);
    } else if (string.supplyHighVolts <= below) {
        design.topology = Topology::StepUp;
        design.regulatesUpTo = below;
    } else {
        design.topology = Topology::StepUpDown;
        // LED charge pumps run from 2.7-5.5 V, at indicator and small
        // flash currents.
        constexpr double kPumpLeastVolts = 2.7;
        constexpr double kPumpMostVolts = 5.5;
        constexpr double kPumpMostAmps = 0.15;
        // The fastest corner counts, not the set current: 140 mA at 10 % reaches 154 mA and does
        // not fit.
        design.pumpFits = string.supplyLowVolts >= kPumpLeastVolts * (1 - kBinaryNoise) &&
                          string.supplyHighVolts <= kPumpMostVolts * (1 + kBinaryNoise) &&
                          design.fastAmps <= kPumpMostAmps;
    }
    // Its losses, at the LEDs' highest power, are shared by its parts.
    const double ledVolts = LedVoltsAt(string.ledHighVolts, string.led, design.fastAmps);
    const double ledWatts = string.ledHighVolts > 0 && ledVolts > 0
                                ? ledVolts * design.fastAmps
                                : 0; // no voltage on the LEDs: no power, whatever the current
    // At an efficiency of 0.85, each watt in the LEDs costs about 0.18 W in the driver.
    design.partWatts = ledWatts * (1 / kSwitchingEfficiency - 1);
    design.load = SwitchingLoad(design.partWatts, question.worst.ambientCelsius);
    Judge(design, question);
    return design;
}

} // namespace

// The question is not checked here, though the designs divide by the wanted current, so a direct
// caller must have asked CanCompare first.
DriverDesign DesignDriver(const DriverQuestion &question, DriverKind kind)
{
    switch (kind) {
    case DriverKind::TwoTerminal:
        return TwoTerminalDesign(question);
    case DriverKind::Adjustable:
        return AdjustableDesign(question);
    case DriverKind::LinearDriver:
    case DriverKind::LowVoltageSink:
        return LinearSetToWanted(question, kind);
    case DriverKind::Transistors:
        return TransistorsDesign(question);
    case DriverKind::Switching:
        return SwitchingDesign(question);
    case DriverKind::Resistor:
        break;
    }
    return ResistorDesign(question);
}

std::vector<DriverDesign> DesignDrivers(const DriverQuestion &question)
{
    std::vector<DriverDesign> designs;
    if (!CanCompare(question)) {
        return designs;
    }
    // Refused kinds stay in the list, so that positions match the hours per design and the
    // resistor is at the front, where DriversChart takes it.
    for (const DriverKind kind : kDriverKinds) {
        designs.push_back(DesignDriver(question, kind));
    }
    return designs;
}

} // namespace ledcalc
