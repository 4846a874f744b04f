// The standard-parts advice in words: value, current and power texts, the
// rating, the colour bands, the headroom hints and the summary a user can
// copy. Numbers are written with "." whatever the user's locale.
#pragma once

#include <string>

#include "standard_parts.h"

namespace ledcalc {

// "4.7 Ω", "220 Ω", "4.7 kΩ", "1 MΩ": three significant digits at most.
std::string OhmsText(double ohms);

// "13.2 mA", "1.5 A".
std::string AmpsText(double amps);

// "0.0382 W".
std::string WattsText(double watts);

// "1/8 W", "1/4 W", "1/2 W", "1 W" ... "10 W".
std::string RatingText(double rating);

// "red, red, brown, silver".
std::string BandsText(const std::array<std::string, 4> &bands);

// A plain sentence for a drop with no or little headroom; empty otherwise.
std::string HeadroomHint(Headroom headroom);

// The series' name, "E12" or "E24".
std::string SeriesName(ESeries series);

// What the Copy Results button puts on the clipboard.
struct ResultsSummaryInput {
    std::string sourceVolts; // the texts as the boxes show them
    std::string ledVolts;
    std::string currentAmps;
    std::string dropVolts;
    std::string ohms;
    std::string watts;
    ESeries series = ESeries::E12;
    PartAdvice advice;
};

std::string ResultsSummary(const ResultsSummaryInput &input);

} // namespace ledcalc
