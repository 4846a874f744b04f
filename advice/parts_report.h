// Everything the standard-parts page shows for one calculation, written in
// one call: each figure with its spoken form, the bands for the drawing, the
// recommended value for the other pages, and the summary Copy Results puts
// on the clipboard. The page only puts the lines into its labels.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advice/spoken_text.h"
#include "advice/standard_parts.h"

namespace ledcalc {

// A calculation's results: the value boxes' texts as shown, for the result
// line and the summary, and the values they hold.
struct PartsResults {
    std::string sourceVolts;
    std::string ledVolts;
    std::string currentAmps;
    std::string dropVolts;
    std::string ohms;
    std::string watts;
    double sourceValue = 0;
    double ledValue = 0;
    double currentValue = 0;
    std::optional<double> dropValue; // none while no drop has been computed
};

struct PartsReport {
    SpokenFigure tolerance;    // "±10 %"
    SpokenFigure result;       // "193 Ω calculated; use 220 Ω"
    SpokenFigure recommended;  // "220 Ω  (13.2 mA, 0.0382 W)"
    SpokenFigure currentRange; // "12-14.6 mA (±10 %)"
    SpokenFigure below;
    SpokenFigure rating; // "1/8 W (2x margin)"
    SpokenFigure bands;  // "red, red, brown, gold"
    SpokenFigure smdCode;
    SpokenFigure resistorPower;
    SpokenFigure ledPower;
    SpokenFigure totalPower;
    SpokenFigure efficiency;
    SpokenFigure hint; // the milliamperes question and the headroom's; empty where neither asks
    std::vector<std::string> colours; // the bands' colours; none without a part
    std::optional<double> recommendedOhms;
    std::string summary; // the copied results; empty before there are results
};

// "-" for every figure before there are results.
PartsReport ReportParts(const std::optional<PartsResults> &results, ESeries series);

} // namespace ledcalc
