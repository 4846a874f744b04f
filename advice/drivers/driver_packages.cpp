// The packages regulators come in, and how a part takes its power with a
// twofold margin. Packages on small copper (or in free air) at 25 C,
// derated to none at a 150 C junction: SOD-123 and SOT-23 about 0.25 W,
// SOT-89 0.5 W, SOT-223 1 W, DPAK 1.5 W, TO-220 2 W; on a heatsink, 4 K/W
// from the junction to the heatsink.
#include "advice/drivers/driver_packages.h"

#include <algorithm>
#include <optional>

#include "advice/parts_text.h"

namespace ledcalc {
namespace {

using drivers::kRatedCelsius;

// A switching driver's losses are shared by its driver, diode and
// inductor, each in a small package of about half a watt; larger ones
// take four times as much.
constexpr double kSmallPackageWatts = 1.5;
constexpr double kLargerPackageWatts = 6;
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
// A semiconductor's share of its rated power at the ambient temperature.
double SemiconductorDerating(double ambientCelsius)
{
    return std::clamp((kJunctionCelsius - ambientCelsius) / (kJunctionCelsius - kRatedCelsius), 0.0, 1.0);
}

} // namespace

namespace drivers {

PartLoad SwitchingLoad(double watts, double ambientCelsius)
{
    const double derating = SemiconductorDerating(ambientCelsius);
    const auto holds = [&](double rated) { return 2 * watts <= rated * derating * (1 + kBinaryNoise); };
    if (holds(kSmallPackageWatts)) {
        return PartLoad::Small;
    }
    return holds(kLargerPackageWatts) ? PartLoad::Larger : PartLoad::Heatsink;
}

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

} // namespace drivers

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

} // namespace ledcalc
