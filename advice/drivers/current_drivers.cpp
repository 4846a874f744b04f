// The kinds' models. Their figures are typical ones, from the datasheets
// of a class of real parts (not of one maker's part):
// - two-terminal constant-current regulators for LEDs (the 20 mA class in
//   SOD-123, with SOT-223 and DPAK versions): +-10 % at their rated
//   current, about 1.8 V across them for most of it, up to 45 V;
// - three-terminal adjustable regulators: a 1.25 V reference within +-4 %,
//   about 4 V across regulator and set resistor together at 20 mA and more
//   (measured), a 10 mA minimum load, 1.5 A and 40 V between input and
//   output;
// - 40 V linear LED drivers: about 0.8 V across them, 1.4 V above 18 mA,
//   +-5 % with their set resistor;
// - low-voltage low-dropout LED sinks (the single-cell flashlight kind): a
//   few tenths of a volt across them at their current, powered from the
//   supply itself, 2.7 to 6 V (7 V at most), +-5 %;
// - two transistors as a current source: a base-emitter voltage of about
//   0.65 V at 25 C, falling 2 mV a degree, about +-10 % from part to part;
// - switching LED drivers: about 85 % efficient, +-5 %.
// Packages on small copper (or in free air) at 25 C, derated to none at a
// 150 C junction: SOD-123 and SOT-23 about 0.25 W, SOT-89 0.5 W, SOT-223
// 1 W, DPAK 1.5 W, TO-220 2 W; on a heatsink, 4 K/W from the junction to
// the heatsink.
#include "advice/drivers/current_drivers.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "advice/question_check.h"

namespace ledcalc {
namespace {

// The most LEDs a string of a regulator takes here.
constexpr int kMostSeriesLeds = 100;
// A headroom typed as 0 is taken as this, so that the current still has a
// slope to fall along.
constexpr double kLeastHeadroom = 0.01;
// A switching driver's losses are shared by its driver, diode and
// inductor, each in a small package of about half a watt; larger ones
// take four times as much.
constexpr double kSmallPackageWatts = 1.5;
constexpr double kLargerPackageWatts = 6;
constexpr double kRatedCelsius = 25;
// The 40 V linear driver needs more across it above this current.
constexpr double kLinearDriverKneeAmps = 0.018;

constexpr std::array<PackageRating, 8> kPackageRatings{{
    {Package::None, "", 0},
    {Package::Sod123, "SOD-123", 0.25},
    {Package::Sot23, "SOT-23", 0.25},
    {Package::Sot89, "SOT-89", 0.5},
    {Package::Sot223, "SOT-223", 1},
    {Package::Dpak, "DPAK", 1.5},
    {Package::To220, "TO-220", 2},
    {Package::To220Heatsink, "TO-220", 0},
}};

constexpr std::array<Package, 3> kTwoTerminalPackages{Package::Sod123, Package::Sot223, Package::Dpak};
constexpr std::array<Package, 4> kAdjustablePackages{Package::Sot223, Package::Dpak, Package::To220,
                                                     Package::To220Heatsink};
constexpr std::array<Package, 2> kLinearDriverPackages{Package::Sot23, Package::Sot223};
constexpr std::array<Package, 2> kSinkPackages{Package::Sot89, Package::Dpak};
constexpr std::array<Package, 5> kPassTransistorPackages{Package::Sot23, Package::Sot223, Package::Dpak,
                                                         Package::To220, Package::To220Heatsink};
constexpr double kJunctionCelsius = 150;
// Resistors: a small part up to 1 W (a 2512 chip, a common through-hole
// part), a power resistor up to 5 W; above that one on a heatsink.
constexpr double kSmallResistorWatts = 1;
constexpr double kLargerResistorWatts = 5;

double WantedAmps(const DriverQuestion &question)
{
    return question.worst.TypedOrZeros().amps;
}

DriverFigures FiguresFor(const DriverQuestion &question, DriverKind kind)
{
    return question.ownKind == kind ? question.ownFigures : TypicalFiguresAt(kind, WantedAmps(question));
}

// A semiconductor's share of its rated power at the ambient temperature.
double SemiconductorDerating(double ambientCelsius)
{
    return std::clamp((kJunctionCelsius - ambientCelsius) / (kJunctionCelsius - kRatedCelsius), 0.0, 1.0);
}

// A switching driver's losses, shared by its parts.
PartLoad SwitchingLoad(double watts, double ambientCelsius)
{
    const double derating = SemiconductorDerating(ambientCelsius);
    const auto holds = [&](double rated) { return 2 * watts <= rated * derating * (1 + kBinaryNoise); };
    if (holds(kSmallPackageWatts)) {
        return PartLoad::Small;
    }
    return holds(kLargerPackageWatts) ? PartLoad::Larger : PartLoad::Heatsink;
}

// The smallest of the kind's packages that takes the regulating part's
// power with the twofold margin, or a TO-220 on the heatsink it needs.
void ChoosePackage(DriverDesign &design, double ambientCelsius)
{
    const double derating = SemiconductorDerating(ambientCelsius);
    const double needed = 2 * design.partWatts;
    for (const Package package : PackagesOf(design.kind)) {
        if (package == Package::To220Heatsink) {
            // The junction's rise over the ambient at twice the power, less
            // what the TO-220 itself gives up on the way.
            const double room = (kJunctionCelsius - ambientCelsius) / needed - kTo220CaseKelvinPerWatt;
            design.package = package;
            design.heatsinkKelvinPerWatt = room;
            design.load = room >= kBestHeatsinkKelvinPerWatt ? PartLoad::Heatsink : PartLoad::OverRating;
            return;
        }
        if (needed <= RatingOf(package).watts * derating * (1 + kBinaryNoise)) {
            design.package = package;
            design.load = PartLoad::Small;
            return;
        }
    }
    design.package = PackagesOf(design.kind).back();
    design.load = PartLoad::OverRating;
}

PartLoad ResistorLoad(double watts, double ambientCelsius)
{
    const std::optional<double> rating = RatingWithMargin(watts, ambientCelsius);
    if (!rating) {
        return PartLoad::OverRating;
    }
    if (*rating <= kSmallResistorWatts) {
        return PartLoad::Small;
    }
    return *rating <= kLargerResistorWatts ? PartLoad::Larger : PartLoad::Heatsink;
}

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

// The supply from which the slowest corner has its headroom: the LEDs'
// highest voltage at that current, the other drop, the headroom and what
// the source's own resistance takes at its lowest voltage.
double RegulatesFrom(const DesignSpread &string, double headroomVolts, double slowAmps)
{
    return LedVoltsAt(string.ledHighVolts, string.led, slowAmps) + string.otherDropVolts + headroomVolts +
           SourceVolts(slowAmps, string.sourceLowOhms);
}

// What every kind works out the same way once its regulated currents are
// set: the range over the supply, the bounds, the efficiency of a linear
// part at the typed supply.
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
    }
}

// A linear regulator's power at its worst corner: the highest supply, the
// lowest LED voltage, its fastest current; less what its set resistor takes.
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

DriverDesign ResistorDesign(const DriverQuestion &question)
{
    DriverDesign design;
    design.figures = {0, Tolerance(question.series)};
    const DesignSpread string = StringSpread(question);
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    std::optional<double> ohms;
    if (question.leds == 1 && question.checkedOhms) {
        ohms = question.checkedOhms;
    } else {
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
    const WorstCase worst = WorstCaseWith(design.setOhms, question.series, string);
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
        return amps * (1 - accuracy) >= bounds.lowestAmps * (1 - kBinaryNoise) &&
               (bounds.capAmps == 0 || amps * (1 + accuracy) <= bounds.capAmps * (1 + kBinaryNoise));
    };
    const auto nearer = [wanted](double a, double b) { return std::abs(a - wanted) < std::abs(b - wanted); };
    std::optional<double> best;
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
    const std::optional<double> first = StandardAtOrAbove(question.series, setVolts / wanted);
    if (!first) {
        design.refusal = DriverRefusal::NoPart;
        return design;
    }
    design.setOhms = *first;
    const auto fastest = [&](double ohms) { return setVolts * (1 + accuracy) / (ohms * (1 - tolerance)); };
    if (bounds.capAmps > 0 && fastest(design.setOhms) > bounds.capAmps * (1 + kBinaryNoise)) {
        for (const double ohms : StandardValues(question.series)) {
            if (ohms > design.setOhms && fastest(ohms) <= bounds.capAmps * (1 + kBinaryNoise)) {
                design.setOhms = ohms;
                design.setUnderLimit = bounds.capIsLimit;
                break;
            }
        }
    }
    const auto slowest = [&](double ohms) { return setVolts * (1 - accuracy) / (ohms * (1 + tolerance)); };
    if (slowest(design.setOhms) < leastAmps * (1 - kBinaryNoise)) {
        // The largest value that keeps the slowest part at its minimum
        // load, where that keeps the cap too.
        const std::vector<double> values = StandardValues(question.series);
        const auto within = std::find_if(values.rbegin(), values.rend(), [&](double ohms) {
            return slowest(ohms) >= leastAmps * (1 - kBinaryNoise);
        });
        const bool capKept = within != values.rend() &&
                             (bounds.capAmps == 0 || fastest(*within) <= bounds.capAmps * (1 + kBinaryNoise));
        if (!capKept) {
            design.refusal = DriverRefusal::UnderLeastAmps;
            return design;
        }
        design.setOhms = *within;
    }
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
    const double baseEmitter =
        kBaseEmitterVolts + kBaseEmitterVoltsPerKelvin * (question.worst.ambientCelsius - kRatedCelsius);
    return SetByResistor(question, DriverKind::Transistors, baseEmitter, 4);
}

// A current two significant figures long at or under the given one:
// 333 mA gives 330 mA.
double RoundedDown(double amps)
{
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
    if (bounds.capIsLimit && design.setAmps * (1 + accuracy) > bounds.capAmps * (1 + kBinaryNoise)) {
        const double lowered = RoundedDown(bounds.capAmps / (1 + accuracy));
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
    design.refusal = most > 0 && design.setAmps > most * (1 + kBinaryNoise) ? DriverRefusal::OverMostAmps
                                                                            : SupplyRefusal(question, kind);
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
    design.regulatesUpTo = std::numeric_limits<double>::max();
    const double below =
        LedVoltsAt(string.ledLowVolts, string.led, design.fastAmps) + string.otherDropVolts - headroom;
    if (string.supplyLowVolts >= RegulatesFrom(string, headroom, design.slowAmps)) {
        design.topology = Topology::StepDown;
        design.regulatesFrom = RegulatesFrom(string, headroom, design.slowAmps);
    } else if (string.supplyHighVolts <= below) {
        design.topology = Topology::StepUp;
        design.regulatesUpTo = below;
    } else {
        design.topology = Topology::StepUpDown;
    }
    // Its losses, at the LEDs' highest power, are shared by its parts.
    const double ledVolts = LedVoltsAt(string.ledHighVolts, string.led, design.fastAmps);
    const double ledWatts = string.ledHighVolts > 0 && ledVolts > 0
                                ? ledVolts * design.fastAmps
                                : 0; // no voltage on the LEDs: no power, whatever the current
    design.partWatts = ledWatts * (1 / kSwitchingEfficiency - 1);
    design.load = SwitchingLoad(design.partWatts, question.worst.ambientCelsius);
    Judge(design, question);
    return design;
}

} // namespace

const std::array<double, 8> kTwoTerminalAmps{0.010, 0.015, 0.020, 0.025, 0.030, 0.040, 0.050, 0.060};

DriverFigures TypicalFigures(DriverKind kind)
{
    return TypicalFiguresAt(kind, 0.020);
}

DriverFigures TypicalFiguresAt(DriverKind kind, double amps)
{
    switch (kind) {
    case DriverKind::TwoTerminal:
        return {1.8, 0.10};
    case DriverKind::Adjustable:
        return {4.0, 0.04}; // 1.25 V across its set resistor and its dropout
    case DriverKind::LinearDriver:
        return {amps > kLinearDriverKneeAmps * (1 + kBinaryNoise) ? 1.4 : 0.8, 0.05};
    case DriverKind::LowVoltageSink:
        return {0.3, 0.05};
    case DriverKind::Transistors:
        return {1.0, 0.10};
    case DriverKind::Switching:
        return {1.0, 0.05};
    case DriverKind::Resistor:
        break;
    }
    return {};
}

double MostAmpsOf(DriverKind kind)
{
    if (kind == DriverKind::Adjustable) {
        return kAdjustableMostAmps;
    }
    return kind == DriverKind::LinearDriver ? kLinearDriverMostAmps : 0;
}

SupplyRange SupplyRangeOf(DriverKind kind)
{
    return kind == DriverKind::LowVoltageSink ? SupplyRange{2.7, 6} : SupplyRange{};
}

const PackageRating &RatingOf(Package package)
{
    return kPackageRatings.at(static_cast<std::size_t>(package));
}

std::span<const Package> PackagesOf(DriverKind kind)
{
    switch (kind) {
    case DriverKind::TwoTerminal:
        return kTwoTerminalPackages;
    case DriverKind::Adjustable:
        return kAdjustablePackages;
    case DriverKind::LinearDriver:
        return kLinearDriverPackages;
    case DriverKind::LowVoltageSink:
        return kSinkPackages;
    case DriverKind::Transistors:
        return kPassTransistorPackages;
    case DriverKind::Resistor:
    case DriverKind::Switching:
        break;
    }
    return {};
}

bool CanCompare(const DriverQuestion &question)
{
    const DesignSpread &spread = question.worst.spread;
    // Voltages as the pages take them: none below 0, the typed ones above it.
    const bool voltages = spread.supplyLowVolts >= 0 && spread.ledLowVolts >= 0 &&
                          spread.otherDropVolts >= 0 && question.worst.typed &&
                          question.worst.typed->supplyVolts > 0 && question.worst.typed->ledVolts > 0;
    const double ambient = question.worst.ambientCelsius;
    const bool finite = AllFinite(question.worst) &&
                        AllFinite({question.checkedOhms.value_or(1), question.ownFigures.headroomVolts,
                                   question.ownFigures.accuracy});
    return finite && voltages && question.worst.typed->amps > 0 && ambient >= kLowestAmbientCelsius &&
           ambient <= kHighestAmbientCelsius && question.leds >= 1 && question.leds <= kMostSeriesLeds &&
           spread.supplyLowVolts <= spread.supplyHighVolts && spread.ledLowVolts <= spread.ledHighVolts &&
           question.worst.limitAmps >= 0 && question.ownFigures.headroomVolts >= 0 &&
           question.ownFigures.accuracy >= 0 && question.ownFigures.accuracy < 1 &&
           (!question.checkedOhms || *question.checkedOhms >= 0);
}

DesignSpread StringSpread(const DriverQuestion &question)
{
    return StringOf(question.worst.spread, question.leds);
}

CurrentBounds DriverBounds(const DriverQuestion &question)
{
    return question.worst.Bounds();
}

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
    for (const DriverKind kind : kDriverKinds) {
        designs.push_back(DesignDriver(question, kind));
    }
    return designs;
}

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

const DriverDesign *ChosenDriver(const std::vector<DriverDesign> &designs)
{
    const auto chosen = std::find_if(designs.begin(), designs.end(),
                                     [](const DriverDesign &design) { return design.Holds(); });
    return chosen == designs.end() ? nullptr : &*chosen;
}

std::optional<double> StandardAtOrAbove(ESeries series, double ohms)
{
    if (ohms < kLowestStandardOhms) {
        return kLowestStandardOhms;
    }
    const std::vector<double> values = StandardValues(series);
    const auto found = std::lower_bound(values.begin(), values.end(), ohms * (1 - kBinaryNoise));
    return found == values.end() ? std::nullopt : std::optional<double>(*found);
}

bool RegulatesAtTyped(const DriverDesign &design)
{
    return design.kind == DriverKind::Resistor ||
           design.typedAmps >= design.setAmps * (1 - design.figures.accuracy) * (1 - kBinaryNoise);
}

bool WeighedOnCells(const DriverDesign &design)
{
    return design.refusal == DriverRefusal::None && !design.check.over && design.load == PartLoad::Small &&
           !design.overVolts && RegulatesAtTyped(design);
}

double LongestBrightHours(const std::vector<DriverDesign> &designs, const CellHours &hours)
{
    double longest = 0;
    for (std::size_t i = 0; i < designs.size() && i < hours.brightHours.size(); ++i) {
        if (WeighedOnCells(designs[i]) && hours.brightHours[i]) {
            longest = std::max(longest, hours.brightHours[i].value_or(0));
        }
    }
    return longest;
}

const DriverDesign *ChosenOnCells(const std::vector<DriverDesign> &designs, const CellHours &hours)
{
    const double longest = LongestBrightHours(designs, hours);
    for (std::size_t i = 0; i < designs.size() && i < hours.brightHours.size(); ++i) {
        const std::optional<double> bright = hours.brightHours[i];
        if (WeighedOnCells(designs[i]) && bright && *bright >= (1 - kHoursShare) * longest) {
            return &designs[i];
        }
    }
    return nullptr;
}

} // namespace ledcalc
