// The driving parts' datasheet figures. Where a datasheet gives only a
// guaranteed drop, that drop is both the typical and the most; a pin's port
// and supply-pin totals are its absolute or recommended sums as the
// datasheet lists them.
#include "advice/pulsed/drive_parts.h"

#include <algorithm>

namespace ledcalc {

namespace {

constexpr double kMilli = 1e-3;

// In the order of DrivePart.
const std::array<DrivePartFigures, kDriveParts.size()> kFigures{{
    {"ATmega328P-class pin (5 V)", PartKind::LogicPin, PartSide::Both, 5, 20 * kMilli, 40 * kMilli, 0.5, 0.9,
     0, 150 * kMilli, 100 * kMilli, 200 * kMilli, 0,
     "ATmega328P datasheet: 20 mA test condition, 40 mA absolute, typical output curves, port and "
     "supply-pin sums"},
    {"RP2040 pin, 4 mA drive (default)", PartKind::LogicPin, PartSide::Both, 3.3, 4 * kMilli, 4 * kMilli,
     0.68, 0.68, 0, 0, 0, 50 * kMilli, 0,
     "RP2040 datasheet: output levels guaranteed at the drive strength, 50 mA for all pins"},
    {"RP2040 pin, 12 mA drive", PartKind::LogicPin, PartSide::Both, 3.3, 12 * kMilli, 12 * kMilli, 0.68, 0.68,
     0, 0, 0, 50 * kMilli, 0,
     "RP2040 datasheet: output levels guaranteed at the drive strength, 50 mA for all pins"},
    {"ESP32 pin (3.3 V, default drive)", PartKind::LogicPin, PartSide::Both, 3.3, 20 * kMilli, 40 * kMilli,
     0.66, 0.66, 0, 0, 0, 1100 * kMilli, 0,
     "ESP32 datasheets: 40 mA at the highest drive strength for 0.66 V, 1100 mA for all pins"},
    {"STM32F1-class pin (3.3 V)", PartKind::LogicPin, PartSide::Both, 3.3, 8 * kMilli, 25 * kMilli, 0.4, 0.4,
     0, 0, 0, 150 * kMilli, 0,
     "STM32F103 datasheet: 0.4 V at 8 mA guaranteed, 25 mA absolute, 150 mA through the supply pins"},
    {"74HC595 output (5 V)", PartKind::LogicPin, PartSide::Both, 5, 6 * kMilli, 35 * kMilli, 0.18, 0.66, 0, 0,
     0, 70 * kMilli, 0, "74HC595 datasheets: levels at 6 mA, 35 mA absolute, 70 mA through VCC or GND"},
    {"ULN2003 / ULN2803 channel", PartKind::Darlington, PartSide::Sinks, 0, 350 * kMilli, 500 * kMilli, 1.2,
     1.6, 0.8, 0, 0, 2500 * kMilli, 0,
     "ULN2003A datasheet: saturation at 100-350 mA, 500 mA a channel, 2.5 A through its common pin"},
    {"Small NPN (2N2222A class)", PartKind::Bipolar, PartSide::Sinks, 0, 500 * kMilli, 600 * kMilli, 1.0, 1.0,
     0, 0, 0, 0, 0.9,
     "2N2222A datasheet: 0.3 V at 150 mA and 1 V at 500 mA saturated at a gain of 10, 600 mA most"},
    {"Small N-MOSFET (2N7000 class)", PartKind::Mosfet, PartSide::Sinks, 0, 75 * kMilli, 200 * kMilli, 0.4,
     0.4, 0, 0, 0, 0, 4.5, "2N7000 datasheet: 5.3 ohms at most with 4.5 V at its gate, 200 mA most"},
    {"Logic-level N-MOSFET (AO3400 class)", PartKind::Mosfet, PartSide::Sinks, 0, 3000 * kMilli,
     5700 * kMilli, 0.144, 0.144, 0, 0, 0, 0, 2.5,
     "AO3400A datasheet: 48 milliohms at most with 2.5 V at its gate, 5.7 A most"},
    {"Small PNP (2N2907A class)", PartKind::Bipolar, PartSide::Sources, 0, 500 * kMilli, 600 * kMilli, 1.6,
     1.6, 0, 0, 0, 0, 0.9,
     "2N2907A datasheet: 0.4 V at 150 mA and 1.6 V at 500 mA saturated at a gain of 10, 600 mA most"},
    {"Logic-level P-MOSFET (AO3401 class)", PartKind::Mosfet, PartSide::Sources, 0, 3000 * kMilli,
     4000 * kMilli, 0.255, 0.255, 0, 0, 0, 0, 2.5,
     "AO3401A datasheet: 85 milliohms at most with -2.5 V at its gate, 4 A most"},
    {"Your own pin", PartKind::LogicPin, PartSide::Both, 5, 20 * kMilli, 20 * kMilli, 0.5, 0.5, 0, 0, 0, 0, 0,
     "typed from its datasheet"},
}};

} // namespace

const DrivePartFigures &FiguresOf(DrivePart part)
{
    return kFigures.at(static_cast<std::size_t>(part));
}

double DropOhms(const DrivePartFigures &part, bool most)
{
    if (part.ratedAmps <= 0) {
        return 0;
    }
    const double atRated = most ? part.mostDropVolts : part.typicalDropVolts;
    return std::max(0.0, atRated - part.restVolts) / part.ratedAmps;
}

double DropAt(const DrivePartFigures &part, double amps, bool most)
{
    return part.restVolts + DropOhms(part, most) * std::max(0.0, amps);
}

DrivePartFigures OwnPinFigures(double mostAmps, double dropVolts, double logicVolts)
{
    DrivePartFigures own = FiguresOf(DrivePart::OwnPin);
    own.ratedAmps = mostAmps;
    own.mostAmps = mostAmps;
    own.typicalDropVolts = dropVolts;
    own.mostDropVolts = dropVolts;
    own.logicVolts = logicVolts;
    return own;
}

} // namespace ledcalc
