// Typical forward voltages of LEDs by colour, as common datasheets give
// them, for users who do not know their LED's.
#pragma once

#include <array>

namespace ledcalc {

struct ForwardVoltageRange {
    const char *colour;
    double lowVolts;
    double highVolts;
};

// How far LEDs of one type spread either side of their typical forward
// voltage: datasheets give a minimum and a maximum some 0.2 to 0.3 V either
// side of it. The worst case assumes this much unless a range is chosen.
constexpr double kTypicalLedSpreadVolts = 0.2;

constexpr std::array<ForwardVoltageRange, 9> kTypicalForwardVoltages{{
    {"Infrared", 1.2, 1.6},
    {"Red", 1.8, 2.2},
    {"Orange", 1.9, 2.2},
    {"Yellow", 1.9, 2.2},
    {"Yellow-green", 2.0, 2.4},
    {"True green", 2.8, 3.4},
    {"Blue", 2.8, 3.4},
    {"White", 2.8, 3.4},
    {"Ultraviolet", 3.1, 4.4},
}};

} // namespace ledcalc
