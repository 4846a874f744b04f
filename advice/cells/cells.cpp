// The cells' figures: typical ones, rounded, from makers' datasheets and
// application notes and from hobbyists' published readings, as named below;
// a cell of a given make differs by some tens of percent. The curves are the
// open-circuit voltage over the share of the capacity delivered: the
// datasheets' curves at their light standard loads sit a few millivolts under
// it (the current times the internal resistance), which the circuit's own
// current through that resistance then takes away.
// - Coin cell CR2032 (lithium manganese dioxide): 225-240 mAh at 0.2 mA
//   down to 2.0 V, 3 mA at most continuously (makers' datasheets; the lower
//   figure taken); fresh, 3.2-3.3 V unloaded, then a plateau near 2.9-3.0 V
//   that falls sharply after 2.8 V at about 170 of 240 mAh (hobbyists'
//   readings); 18-20 ohms inside, flat to about 150 of 240 mAh, some 30 at
//   170 (makers' figures as quoted in TI's application note SWRA349, which
//   counts the cell usable while under about 30 ohms), continued at that
//   slope to the end. A hobbyist's 9 mA continuous test fell under 2.5 V in
//   half an hour yet took some seven hours to 2.0 V: about 60 mAh. Over its
//   3 mA the cell sags further than its resistance says; the report calls
//   such hours rough.
// - Alkaline AA: 3,000, 2,700, 1,650 and 1,250 mAh at 25, 100, 500 and
//   1,000 mA down to 0.8 V (one maker's datasheet table), of which the
//   sloping curve from 1.6 V leaves some 90 % above 1.0 V, where an LED
//   circuit takes the cell as spent (the presets' end): the table holds
//   that share. 0.15 ohm fresh (Energizer's figure), 0.21 ohm in an
//   Energizer bulletin's example, taken for a half-spent cell, and an
//   assumed 0.4 spent.
// - 9 V alkaline (six such cells in one case, to 6.0 V): 400-600 mAh to
//   4.8 V as the load grows, likewise 90 % of it to 6.0 V; about 1.7 ohms
//   (Duracell MN1604's impedance), rising in proportion as the AA cell's.
// - NiMH AA: about 2,000 mAh, flat near 1.2 V down to 1.0 V, about 50
//   milliohms (makers' datasheets).
// - Lithium-ion 18650: 2,500 mAh to its 2.5-2.75 V cut-off, of which only
//   about 3 % lies below 3.0 V, so the curve ends there with 97 % of it;
//   25-80 milliohms as cells go, the middle taken fresh and the top spent.
// The end voltages are those of the supply presets.
#include "advice/cells/cells.h"

#include <algorithm>
#include <cmath>

#include "advice/interpolation.h"

namespace ledcalc {
namespace {

constexpr std::array<CurvePoint, 8> kCoinCurve{{{0, 3.2},
                                                {0.03, 3.0},
                                                {0.3, 2.95},
                                                {0.6, 2.88},
                                                {170.0 / 240, 2.8},
                                                {0.8, 2.65},
                                                {0.9, 2.45},
                                                {1, 2.0}}};
constexpr std::array<CapacityPoint, 4> kCoinCapacity{
    {{0.0002, 225}, {0.001, 210}, {0.003, 180}, {0.009, 60}}};
constexpr std::array<ResistancePoint, 4> kCoinResistance{
    {{0, 18}, {150.0 / 240, 20}, {170.0 / 240, 30}, {1, 65}}};

constexpr std::array<CurvePoint, 7> kAlkalineCurve{
    {{0, 1.6}, {0.056, 1.5}, {0.222, 1.4}, {0.5, 1.28}, {0.722, 1.2}, {0.889, 1.1}, {1, 1.0}}};
constexpr std::array<CapacityPoint, 4> kAlkalineCapacity{
    {{0.025, 2700}, {0.1, 2430}, {0.5, 1490}, {1, 1130}}};
constexpr std::array<ResistancePoint, 3> kAlkalineResistance{{{0, 0.15}, {0.5, 0.21}, {1, 0.4}}};

constexpr std::array<CurvePoint, 7> kNimhCurve{
    {{0, 1.4}, {0.05, 1.3}, {0.2, 1.25}, {0.6, 1.2}, {0.85, 1.15}, {0.95, 1.1}, {1, 1.0}}};
constexpr std::array<CapacityPoint, 3> kNimhCapacity{{{0.02, 2000}, {0.5, 1950}, {2, 1800}}};
constexpr std::array<ResistancePoint, 2> kNimhResistance{{{0, 0.05}, {1, 0.08}}};

// The whole nine-volt battery: six alkaline cells.
constexpr std::array<CurvePoint, 7> kNineVoltCurve{
    {{0, 9.6}, {0.056, 9.0}, {0.222, 8.4}, {0.5, 7.68}, {0.722, 7.2}, {0.889, 6.6}, {1, 6.0}}};
constexpr std::array<CapacityPoint, 4> kNineVoltCapacity{{{0.01, 540}, {0.025, 495}, {0.1, 360}, {0.5, 135}}};
constexpr std::array<ResistancePoint, 3> kNineVoltResistance{{{0, 1.7}, {0.5, 2.4}, {1, 4.5}}};

constexpr std::array<CurvePoint, 10> kLiIonCurve{{{0, 4.2},
                                                  {0.05, 4.05},
                                                  {0.2, 3.9},
                                                  {0.4, 3.75},
                                                  {0.6, 3.65},
                                                  {0.8, 3.55},
                                                  {0.9, 3.45},
                                                  {0.95, 3.35},
                                                  {0.98, 3.2},
                                                  {1, 3.0}}};
constexpr std::array<CapacityPoint, 3> kLiIonCapacity{{{0.1, 2425}, {1, 2375}, {5, 2230}}};
constexpr std::array<ResistancePoint, 3> kLiIonResistance{{{0, 0.05}, {0.8, 0.06}, {1, 0.08}}};

constexpr std::array<CellKind, 5> kCellKinds{{
    {"CR2032", kCoinCurve, kCoinCapacity, kCoinResistance, 0.003, 2},
    {"alkaline AA", kAlkalineCurve, kAlkalineCapacity, kAlkalineResistance, 1, 4},
    {"NiMH AA", kNimhCurve, kNimhCapacity, kNimhResistance, 2, 4},
    {"alkaline 9 V", kNineVoltCurve, kNineVoltCapacity, kNineVoltResistance, 0.5, 1},
    {"18650 lithium-ion", kLiIonCurve, kLiIonCapacity, kLiIonResistance, 5, 4},
}};

} // namespace

constexpr std::array<CellPreset, 11> kCellPresets{{
    {Supply::OneLiIon, Cell::LiIon, 1},
    {Supply::TwoAa, Cell::AlkalineAa, 2},
    {Supply::NineVolt, Cell::NineVolt, 1},
    {Supply::OneCoin, Cell::Coin, 1},
    {Supply::TwoCoin, Cell::Coin, 2},
    {Supply::ThreeAa, Cell::AlkalineAa, 3},
    {Supply::FourAa, Cell::AlkalineAa, 4},
    {Supply::TwoNimh, Cell::NimhAa, 2},
    {Supply::ThreeNimh, Cell::NimhAa, 3},
    {Supply::FourNimh, Cell::NimhAa, 4},
    {Supply::TwoLiIon, Cell::LiIon, 2},
}};

namespace {

// A voltage to the boxes' microvolt, so that three cells of 1.6 V show as
// the 4.8 V they are, not as the 4.800000000000001 V their product is;
// rounded by hand, as std::llround may not run while compiling.
constexpr double ToMicrovolts(double volts)
{
    constexpr double kPerVolt = 1e6;
    const double microvolts = volts * kPerVolt;
    const auto whole = static_cast<long long>(microvolts);
    const bool up = microvolts - static_cast<double>(whole) >= 0.5;
    return static_cast<double>(up ? whole + 1 : whole) / kPerVolt;
}

// A preset of cells, from their end voltage to fresh.
constexpr SupplyPreset CellsSupply(Supply supply, std::string_view name)
{
    for (const CellPreset &cells : kCellPresets) {
        if (cells.supply == supply) {
            const CellKind &kind = kCellKinds.at(static_cast<std::size_t>(cells.cell));
            return {supply, name, ToMicrovolts(cells.count * kind.curve.back().volts),
                    ToMicrovolts(cells.count * kind.curve.front().volts)};
        }
    }
    return {supply, name, 0, 0};
}

} // namespace

constexpr std::array<SupplyPreset, 13> kSupplyPresets{{
    // The USB 2.0 standard, table 7-7: VBUS at a host or powered hub port.
    {Supply::UsbPort, "USB port", 4.75, 5.25},
    // A lithium-ion cell from 3.0 V, under which only some 3 % of its
    // capacity is left above its cut-off, to full charge.
    CellsSupply(Supply::OneLiIon, "One Li-ion cell"),
    // A car's lead-acid battery, from a weak battery at rest to the
    // alternator's charging voltage.
    {Supply::Car, "12 V car", 11.0, 14.4},
    // Alkaline cells from where an LED circuit takes them as spent (1.0 V)
    // to fresh (1.6 V).
    CellsSupply(Supply::TwoAa, "Two AA cells"),
    // Six alkaline cells in one case, likewise.
    CellsSupply(Supply::NineVolt, "9 V battery"),
    // A lithium coin cell from its end of discharge (2.0 V) to its
    // open-circuit voltage fresh (3.2 V).
    CellsSupply(Supply::OneCoin, "One coin cell"),
    CellsSupply(Supply::TwoCoin, "Two coin cells"),
    CellsSupply(Supply::ThreeAa, "Three AA cells"),
    CellsSupply(Supply::FourAa, "Four AA cells"),
    CellsSupply(Supply::TwoNimh, "Two NiMH cells"),
    CellsSupply(Supply::ThreeNimh, "Three NiMH cells"),
    CellsSupply(Supply::FourNimh, "Four NiMH cells"),
    CellsSupply(Supply::TwoLiIon, "Two Li-ion cells"),
}};

// Each preset sits at its own place, and every range reaches from a lower
// to a higher voltage: a cell preset without cells would have none.
static_assert([] {
    for (std::size_t i = 0; i < kSupplyPresets.size(); ++i) {
        const SupplyPreset &preset = kSupplyPresets.at(i);
        if (static_cast<std::size_t>(preset.supply) != i || !(preset.lowVolts < preset.highVolts)) {
            return false;
        }
    }
    return true;
}());

const SupplyPreset &PresetOf(Supply supply)
{
    return kSupplyPresets.at(static_cast<std::size_t>(supply));
}

std::optional<Supply> SupplyNamed(std::string_view name)
{
    const auto found = std::find_if(kSupplyPresets.begin(), kSupplyPresets.end(),
                                    [name](const SupplyPreset &preset) { return preset.name == name; });
    return found == kSupplyPresets.end() ? std::nullopt : std::optional(found->supply);
}

const CellKind &KindOf(Cell cell)
{
    return kCellKinds.at(static_cast<std::size_t>(cell));
}

std::optional<CellPreset> CellsOfPreset(Supply supply)
{
    const auto found = std::find_if(kCellPresets.begin(), kCellPresets.end(),
                                    [supply](const CellPreset &preset) { return preset.supply == supply; });
    return found == kCellPresets.end() ? std::nullopt : std::optional(*found);
}

double SpentOhms(const CellPreset &cells)
{
    return cells.count * CellOhms(KindOf(cells.cell), 1);
}

double FreshOhms(const CellPreset &cells)
{
    return cells.count * CellOhms(KindOf(cells.cell), 0);
}

double CellVolts(const CellKind &kind, double share)
{
    return Interpolate(
        kind.curve, share, [](const CurvePoint &p) { return p.share; },
        [](const CurvePoint &p) { return p.volts; });
}

double CellOhms(const CellKind &kind, double share)
{
    return Interpolate(
        kind.resistance, share, [](const ResistancePoint &p) { return p.share; },
        [](const ResistancePoint &p) { return p.ohms; });
}

double CapacityAt(const CellKind &kind, double amps)
{
    // Capacity falls about evenly with each tenfold of current.
    return Interpolate(
        kind.capacity, std::log10(std::max(amps, 1e-12)),
        [](const CapacityPoint &p) { return std::log10(p.amps); },
        [](const CapacityPoint &p) { return p.milliampHours; });
}

double TypicalCapacity(const CellKind &kind)
{
    return kind.capacity.front().milliampHours;
}

} // namespace ledcalc
