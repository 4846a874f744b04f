// A driver's power and the package that takes it, in words: the power in
// its regulating part, the part or package that holds it with the twofold
// margin, and the packages a kind is sold in.
#pragma once

#include <string>

#include "advice/drivers/current_drivers.h"

// The driver report's pieces, shared between its files only.
namespace ledcalc::drivers {

// "an SOT-223", "a DPAK": as the letters are said.
std::string PackageWithArticle(Package package);

// "up to 0.198 W: an SOT-223 holds it (...)"; empty for a kind that cannot
// be built.
std::string PowerText(const DriverDesign &design, double ambientCelsius);

// "SOD-123, SOT-223 or DPAK", "a TO-220 on a heatsink" last.
std::string PackageNames(DriverKind kind);

} // namespace ledcalc::drivers
