// The small words the worst-case texts share: a dark LED's current, a
// range of currents.
#pragma once

#include <string>

#include "advice/worst_case.h"

// The worst-case report's pieces, shared between its files only.
namespace ledcalc::worst_report {

// A dark LED's current: "61.4 nA", or "less than a nanoampere" below the
// ladder's smallest unit, where its digits would only be noise.
std::string LittleAmpsText(double amps);

// "10.5-17.4 mA": the range of currents over the corners.
std::string CurrentRangeOf(const WorstCase &worst);

} // namespace ledcalc::worst_report
