// The cells hobbyists run LEDs from, with typical figures: each cell's
// voltage over the share of its capacity delivered (at a light load), its
// capacity at steady currents, its internal resistance, the most it gives
// steadily and how many people put in series; and the supply presets that
// stand for them.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace ledcalc {

struct CurvePoint {
    double share = 0; // of the capacity delivered, 0 fresh to 1 at the end voltage
    double volts = 0; // one cell's, at a light load
};

struct CapacityPoint {
    double amps = 0;          // a steady current
    double milliampHours = 0; // delivered at it down to the end voltage
};

struct ResistancePoint {
    double share = 0;
    double ohms = 0; // one cell's internal resistance
};

struct CellKind {
    std::string_view name;             // "CR2032", "alkaline AA": what the cell is, beside a preset's name
    std::span<const CurvePoint> curve; // share 0 to 1, volts falling
    std::span<const CapacityPoint> capacity;     // amps rising, capacity falling
    std::span<const ResistancePoint> resistance; // share 0 to 1
    double steadyAmps = 0;                       // the most it gives steadily
    int mostInSeries = 1;                        // as people use them, from 1
};

enum class Cell { Coin, AlkalineAa, NimhAa, NineVolt, LiIon };

const CellKind &KindOf(Cell cell);

// What a supply preset is, whatever the page calls it.
enum class Supply {
    UsbPort,
    OneLiIon,
    Car,
    TwoAa,
    NineVolt,
    OneCoin,
    TwoCoin,
    ThreeAa,
    FourAa,
    TwoNimh,
    ThreeNimh,
    FourNimh,
    TwoLiIon,
};

// A supply the worst-case page offers, with its name there and its range.
struct SupplyPreset {
    Supply supply = Supply::UsbPort;
    std::string_view name;
    double lowVolts = 0;
    double highVolts = 0;
};

// "USB port" 4.75-5.25 V, "One Li-ion cell" 3.0-4.2 V, "12 V car"
// 11.0-14.4 V, "Two AA cells" 2.0-3.2 V, "9 V battery" 6.0-9.6 V, then
// more cells: coin cells, three and four AA cells, NiMH cells, two Li-ion
// cells, in the order the page lists them. A preset of cells ranges from
// its cells' end voltage to fresh, as their curve gives them.
extern const std::array<SupplyPreset, 13> kSupplyPresets;

const SupplyPreset &PresetOf(Supply supply);

// The preset the page lists under that name; none for another name. For
// tests and tools that pick a preset as a person reads it.
std::optional<Supply> SupplyNamed(std::string_view name);

// A supply preset that stands for cells: which cells, how many in series.
struct CellPreset {
    Supply supply = Supply::OneCoin;
    Cell cell = Cell::Coin;
    int count = 1;
    bool operator==(const CellPreset &) const = default;
};

extern const std::array<CellPreset, 11> kCellPresets;

// The cells a supply preset stands for; none for a preset that is no cell.
std::optional<CellPreset> CellsOfPreset(Supply supply);

// The internal resistance of a preset's cells together, spent and fresh.
double SpentOhms(const CellPreset &cells);
double FreshOhms(const CellPreset &cells);

// One cell's voltage at a light load when the share of its capacity is
// delivered; the share is taken between 0 and 1.
double CellVolts(const CellKind &kind, double share);

// One cell's internal resistance there.
double CellOhms(const CellKind &kind, double share);

// What the cell delivers at a steady current, down to its end voltage, in
// milliampere-hours: from the table, between its points on a logarithmic
// scale of current, its first and last points held beyond them.
double CapacityAt(const CellKind &kind, double amps);

// Its capacity at the lightest load of the table: the figure a datasheet
// names first.
double TypicalCapacity(const CellKind &kind);

} // namespace ledcalc
