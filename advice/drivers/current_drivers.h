// What holds an LED's current over a supply range: the series resistor
// beside the regulators a hobbyist can build or buy, each modelled from the
// typical datasheet figures of a class of real parts and judged over the
// same supply range, LED spread and bounds: its currents at the unkindest
// corners, the supply from which it regulates, the supplies it works from,
// the power in its regulating part and the package that takes it, its
// efficiency at the typed supply and its parts.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "advice/standard_parts.h"
#include "advice/worst_case.h"
#include "advice/worst_case_question.h"

namespace ledcalc {

// Simplest first: fewest parts, the resistor before all.
enum class DriverKind {
    Resistor,
    TwoTerminal,    // a two-terminal constant-current regulator
    Adjustable,     // a three-terminal adjustable regulator as a current source
    LinearDriver,   // a 40 V linear LED driver
    LowVoltageSink, // a low-voltage low-dropout LED current sink, up to about 6 V
    Transistors,    // two transistors as a current source
    Switching
};

constexpr std::array<DriverKind, 7> kDriverKinds{
    DriverKind::Resistor,       DriverKind::TwoTerminal, DriverKind::Adjustable, DriverKind::LinearDriver,
    DriverKind::LowVoltageSink, DriverKind::Transistors, DriverKind::Switching};

// A regulator's own figures, which the user may replace with their part's.
struct DriverFigures {
    // What it needs across itself for its whole current (a switching
    // driver: between the supply and the LEDs); below it a linear
    // regulator's current is taken to fall in proportion.
    double headroomVolts = 0;
    // Its own accuracy, +- this share; a set resistor's tolerance adds.
    double accuracy = 0;
    bool operator==(const DriverFigures &) const = default;
};

// The typical figures of each kind at 20 mA, as the page offers them for
// the user's own part; none for the resistor, whose accuracy is its
// series' tolerance.
DriverFigures TypicalFigures(DriverKind kind);

// Its typical figures at a current: a 40 V linear LED driver needs more
// across it above 18 mA.
DriverFigures TypicalFiguresAt(DriverKind kind, double amps);

// The supplies a kind works from: a low-voltage sink is powered from the
// supply it regulates, whose range its datasheet bounds.
struct SupplyRange {
    double leastVolts = 0;
    double mostVolts = 0; // 0: no bound of its own
};
SupplyRange SupplyRangeOf(DriverKind kind);

// The most current a kind's parts are sold for; 0: no bound here.
double MostAmpsOf(DriverKind kind);

// The least current a kind's parts can be set to; 0: no bound here.
double LeastAmpsOf(DriverKind kind);

// The currents two-terminal regulators are commonly sold for, smallest first.
extern const std::array<double, 8> kTwoTerminalAmps;

// Other typical figures the models use.
constexpr double kTwoTerminalMostVolts = 45;  // across it
constexpr double kTwoTerminalMostWatts = 0.5; // in its small package
constexpr double kAdjustableReferenceVolts = 1.25;
constexpr double kAdjustableLeastAmps = 0.010; // its minimum load, the datasheets' most
constexpr double kAdjustableMostAmps = 1.5;
constexpr double kLinearDriverMostAmps = 0.25;   // the class's largest parts
constexpr double kLinearDriverLeastAmps = 0.010; // its set resistor adds to a built-in current
constexpr double kSinkLeastAmps = 0.003;         // the indicator sinks' least
constexpr double kBaseEmitterVolts = 0.65;       // at 25 C
constexpr double kBaseEmitterVoltsPerKelvin = -0.002;
constexpr double kLinearMostVolts = 40; // across an adjustable, LED driver or pass transistor
constexpr double kSwitchingEfficiency = 0.85;
// What a switching driver draws for itself whatever its load, which counts
// at indicator currents.
constexpr double kSwitchingQuiescentAmps = 0.0001;

enum class Topology { None, StepDown, StepUp, StepUpDown };

// How the regulating part takes its power, with a twofold margin after
// derating: in a part on the board with no heatsink (a regulator in one of
// its packages on small copper, a resistor up to 1 W), a larger one (a
// power resistor up to 5 W, a switching driver's larger parts), on a
// heatsink, or not at all.
enum class PartLoad { Small, Larger, Heatsink, OverRating };

// The packages regulators come in, smallest first, each rated on small
// copper at 25 C; a TO-220 on a heatsink takes what the heatsink lets it.
enum class Package { None, Sod123, Sot23, Sot89, Sot223, Dpak, To220, To220Heatsink };

struct PackageRating {
    Package package = Package::None;
    const char *name = "";
    double watts = 0; // at 25 C, on small copper or in free air
};

// "SOD-123" and its rating; none for Package::None and the heatsink.
const PackageRating &RatingOf(Package package);

// The packages a kind's parts are commonly sold in, smallest first.
std::span<const Package> PackagesOf(DriverKind kind);

// What a TO-220 gives up between its junction and a heatsink: its own
// junction-to-case and the mounting, in kelvin a watt.
constexpr double kTo220CaseKelvinPerWatt = 4;
// The best heatsink a hobbyist bolts a TO-220 to.
constexpr double kBestHeatsinkKelvinPerWatt = 1;

// Why a kind cannot be built for this circuit at all.
enum class DriverRefusal {
    None,
    NoResistorDrop, // the typed supply leaves nothing for a resistor
    NoPart,         // no standard or common value
    UnderLeastAmps, // under the adjustable regulator's minimum load
    OverMostAmps,   // over its most
    OverSupply,     // the supply reaches above what the part may be powered from
    UnderSupply,    // the supply falls below what it works from
};

struct DriverQuestion {
    WorstCaseQuestion worst; // supply range, ONE LED's range, other drop, limit, ambient,
                             // the typed values (one LED's voltage) and the lowest share
    ESeries series = ESeries::E12;
    std::optional<double> checkedOhms; // the part the worst-case page checks, for one LED; 0: none, the
                                       // LED straight on its source
    int leds = 1;                      // in series
    std::optional<DriverKind> ownKind; // the user's own part, with its figures
    DriverFigures ownFigures;
    bool operator==(const DriverQuestion &) const = default;
};

// One kind, designed for the circuit and judged over its ranges.
struct DriverDesign {
    DriverKind kind = DriverKind::Resistor;
    DriverRefusal refusal = DriverRefusal::None; // anything else: nothing below counts
    DriverFigures figures;
    Topology topology = Topology::None; // switching only
    double setOhms = 0;                 // the resistor, the set or the sense resistor; 0 where there is none
    double setAmps = 0;                 // the current it is set to
    bool setUnderLimit = false;         // set below the wanted current, so that its accuracy keeps the limit
    double slowAmps = 0;                // regulated, at its lowest within accuracy and tolerance
    double fastAmps = 0;                // regulated, at its highest
    double lowAmps = 0;                 // at the lowest supply and the highest LED voltage
    double highAmps = 0;                // at the highest supply and the lowest LED voltage
    double typedAmps = 0;               // with typical parts (the LEDs as typed, each part at its set
                                        // value) at the typed supply
    double regulatesFrom = 0;           // the supply from which the slowest corner is regulated; 0 for the
                                        // resistor, which never is, and where any supply is
    double regulatesUpTo = 0;           // step-up: the supply up to which it is; else the highest double
    double partVolts = 0;               // across the regulating part at its worst corner
    double partWatts = 0;               // in it there
    double setWatts = 0;                // in the set or sense resistor
    PartLoad load = PartLoad::Small;
    Package package = Package::None;  // a regulator's: the smallest that takes partWatts
    double heatsinkKelvinPerWatt = 0; // on a heatsink: the most its heatsink may have
    bool overVolts = false;           // over the part's voltage rating
    double efficiency = 0;            // at the typed supply: the LEDs' power over the supply's
    int parts = 1;
    BoundsCheck check; // the currents against the bounds
    // Within the bounds at every corner, its ratings, and a part on the
    // board with no heatsink.
    bool pumpFits = false; // step-up-down: a charge pump serves there too (2.7-5.5 V, light loads)
    // Whether its parts take its power with no heatsink: a switching
    // driver's larger parts (a larger driver and inductor) still need none.
    [[nodiscard]] bool TakesItsPower() const
    {
        return load == PartLoad::Small || (kind == DriverKind::Switching && load == PartLoad::Larger);
    }
    [[nodiscard]] bool Holds() const
    {
        return refusal == DriverRefusal::None && check.Holds() && TakesItsPower() && !overVolts;
    }
};

// Whether the question can be judged: finite numbers, at least one LED,
// ranges whose low ends are not above their high ends, a wanted current.
bool CanCompare(const DriverQuestion &question);

// The string's spread: the supply and other drop, leds x the LED range.
DesignSpread StringSpread(const DriverQuestion &question);

// The current the typed calculation wants; 0 where there is none.
double WantedAmps(const DriverQuestion &question);

// The bounds the question asks every kind to keep.
CurrentBounds DriverBounds(const DriverQuestion &question);

DriverDesign DesignDriver(const DriverQuestion &question, DriverKind kind);

// Every kind, simplest first; none where the question cannot be judged.
std::vector<DriverDesign> DesignDrivers(const DriverQuestion &question);

// The current a design gives at a supply voltage, at its slowest or its
// fastest corner; none where its model says nothing (a step-up driver
// above its range).
std::optional<double> DriverAmpsAt(const DriverDesign &design, const DesignSpread &string, double supplyVolts,
                                   bool fastest);

// The smallest standard value at or above a resistance; none above the
// series' top, 1 ohm below its bottom.
std::optional<double> StandardAtOrAbove(ESeries series, double ohms);

// The kind to use: the simplest that holds; none where none does.
const DriverDesign *ChosenDriver(const std::vector<DriverDesign> &designs);

// On cells the corners are the cells' fresh and spent ends, so the hours
// tell more than the spent corner alone: how long each design keeps the
// LED bright on typical cells, as their run-down finds it (advice/cells
// works it out, for the designs DesignDrivers gives).
struct CellHours {
    std::string cells;                              // "one Li-ion cell", as a sentence names them
    std::vector<std::optional<double>> brightHours; // per design, simplest first; none where not run
};

// Whether a regulator holds its set current, within its accuracy, at the
// typed supply with typical parts; the resistor always does.
bool RegulatesAtTyped(const DriverDesign &design);

// Within this share of the longest bright hours, a simpler kind does as
// well: a switching driver is chosen only where it gains more.
constexpr double kHoursShare = 0.05;

// Whether a design may be weighed by its hours: built, never over the cap,
// within its ratings with no heatsink, and a regulator regulating at the
// typed supply (short of its headroom there it runs dimmer than set most
// of the time, and its hours reward that); the spent corner may be dim.
bool WeighedOnCells(const DriverDesign &design);

// The longest bright hours among the designs weighed; 0 where none is.
double LongestBrightHours(const std::vector<DriverDesign> &designs, const CellHours &hours);

// The kind to use on cells: of those weighed, the simplest whose bright
// hours are within kHoursShare of the longest; none where none is weighed.
const DriverDesign *ChosenOnCells(const std::vector<DriverDesign> &designs, const CellHours &hours);

// The kind to propose: on cells (hours given) the one the hours choose,
// where any is weighed; else the simplest that holds every corner.
const DriverDesign *ProposedDriver(const std::vector<DriverDesign> &designs, const CellHours *hours);

} // namespace ledcalc
