// The parts that switch a pulsed LED, as their datasheets give them: the
// pins of common microcontrollers and logic chips, a transistor array, and
// single transistors and MOSFETs on the low or the high side. Each has the
// current its figures hold at, the most it may carry, the drop it adds at
// a current, and, for a chip, what one port and its supply pin may carry
// in all. The figures are typical datasheet values; where a datasheet
// gives only a guaranteed figure, that is the figure.
#pragma once

#include <array>
#include <string_view>

namespace ledcalc {

enum class DrivePart {
    AtmegaPin,       // 5 V 8-bit microcontroller (ATmega328P class)
    Rp2040Pin,       // 3.3 V, at its default 4 mA drive strength
    Rp2040StrongPin, // 3.3 V, at its highest, 12 mA
    Esp32Pin,        // 3.3 V, at its default drive strength
    Stm32Pin,        // 3.3 V, STM32F1 class
    ShiftRegister,   // 74HC595 output at 5 V
    DarlingtonArray, // ULN2003 / ULN2803 channel, sinks only
    SmallNpn,        // 2N2222A class, low side
    SmallNmos,       // 2N7000 class, low side
    LogicNmos,       // AO3400 class: fully on at 2.5 V, low side
    SmallPnp,        // 2N2907A class, high side
    LogicPmos,       // AO3401 class: fully on at -2.5 V, high side
    OwnPin,          // a pin of the user's own: its limit and drop typed
};

constexpr std::array<DrivePart, 13> kDriveParts{
    DrivePart::AtmegaPin, DrivePart::Rp2040Pin,     DrivePart::Rp2040StrongPin, DrivePart::Esp32Pin,
    DrivePart::Stm32Pin,  DrivePart::ShiftRegister, DrivePart::DarlingtonArray, DrivePart::SmallNpn,
    DrivePart::SmallNmos, DrivePart::LogicNmos,     DrivePart::SmallPnp,        DrivePart::LogicPmos,
    DrivePart::OwnPin};

// How a part is switched: a logic output drives itself; a transistor is
// driven at its base or gate by a logic pin.
enum class PartKind { LogicPin, Darlington, Bipolar, Mosfet };

// Which way the current may flow through it: a logic output both sources
// and sinks; a low-side switch only sinks, a high-side one only sources.
enum class PartSide { Both, Sinks, Sources };

struct DrivePartFigures {
    std::string_view name; // "ATmega328P-class pin (5 V)"
    PartKind kind = PartKind::LogicPin;
    PartSide side = PartSide::Both;
    double logicVolts = 0;       // a logic part's own supply; 0 for a transistor
    double ratedAmps = 0;        // the current its figures hold at (a test condition)
    double mostAmps = 0;         // the absolute maximum per pin or channel
    double typicalDropVolts = 0; // across it at ratedAmps, typical (or guaranteed where only that is given)
    double mostDropVolts = 0;    // across it at ratedAmps, the most the datasheet allows
    double restVolts = 0;        // of the drop, the part that does not grow with the current
    double portSourceAmps = 0;   // what the pins of one port may source in all; 0: no such limit
    double portSinkAmps = 0;     // and sink
    double supplyPinAmps = 0;    // through its supply or ground pin; 0: none given
    double controlVolts = 0;     // a bipolar's base-emitter voltage in saturation; a MOSFET's gate
                                 // voltage at which its on-resistance is given
    std::string_view source;     // "its datasheet's typical curves"
};

const DrivePartFigures &FiguresOf(DrivePart part);

// The drop across a part carrying a current, growing from its rest as a
// resistance through its figure at ratedAmps: typical, or at its most.
double DropAt(const DrivePartFigures &part, double amps, bool most);

// The resistance that grows the drop: (drop at ratedAmps - rest) / ratedAmps.
double DropOhms(const DrivePartFigures &part, bool most);

// A pin of the user's own, from its datasheet: the most it may carry and
// its drop there.
DrivePartFigures OwnPinFigures(double mostAmps, double dropVolts, double logicVolts);

} // namespace ledcalc
