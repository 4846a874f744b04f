// The kinds' own figures. They are typical ones, from the datasheets of
// a class of real parts (not of one maker's part):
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
#include "advice/drivers/current_drivers.h"

namespace ledcalc {
namespace {

// The 40 V linear driver needs more across it above this current.
constexpr double kLinearDriverKneeAmps = 0.018;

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

double LeastAmpsOf(DriverKind kind)
{
    switch (kind) {
    case DriverKind::Adjustable:
        return kAdjustableLeastAmps;
    case DriverKind::LinearDriver:
        return kLinearDriverLeastAmps;
    case DriverKind::LowVoltageSink:
        return kSinkLeastAmps;
    case DriverKind::Resistor:
    case DriverKind::TwoTerminal:
    case DriverKind::Transistors:
    case DriverKind::Switching:
        break;
    }
    return 0;
}

SupplyRange SupplyRangeOf(DriverKind kind)
{
    return kind == DriverKind::LowVoltageSink ? SupplyRange{2.7, 6} : SupplyRange{};
}

} // namespace ledcalc
