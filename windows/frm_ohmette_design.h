// The main window's design: where each control sits, in twips, and its
// place in the tab order. The window converts these in one place.
#pragma once

#include <array>

#include "windows/control_design.h"

constexpr std::array<ControlDesign, 16> kOhmetteDesign{{
    {"txtResistorWatts", 5520, 4800, 1500, 375, 14},
    {"txtAbout", 1560, 720, 3615, 615, 12},
    {"picSchematic", 1560, 2280, 3060, 2250, 11},
    {"txtOhms", 5520, 3960, 1500, 375, 9},
    {"txtCurrent", 5520, 2640, 1500, 375, 7},
    {"txtVoltDrop", 5520, 1800, 1500, 375, 5},
    {"txtLoadVoltage", 3480, 1800, 1500, 375, 3},
    {"txtSourceVoltage", 1560, 1800, 1500, 375, 1},
    {"cmdExit", 2760, 4680, 1500, 495, 0},
    {"lblResistorWatts", 5520, 4560, 1575, 255, 15},
    {"lblCopyRight", 1560, 4560, 495, 615, 13},
    {"lblOhms", 5400, 3720, 1695, 255, 10},
    {"lblCurrent", 5520, 2400, 1500, 255, 8},
    {"lblVoltDrop", 5520, 1560, 1500, 255, 6},
    {"lblLoadVoltage", 3480, 1560, 1500, 255, 4},
    {"Label1lblSourceVoltage", 1560, 1560, 1500, 255, 2},
}};

// Beyond the design: the pages start right of the designed controls, level
// with the description's top, and take the rest of the window; the table of
// typical forward voltages sits under the controls, at least this size.
constexpr int kPartsPanelLeft = 8040;
constexpr int kPartsPanelTop = 600;

constexpr int kForwardVoltagesLeft = 1560;
constexpr int kForwardVoltagesTop = 5400;
constexpr int kForwardVoltagesWidth = 5535;
constexpr int kForwardVoltagesHeight = 3240;
