// The standard-parts advice in words: the tolerance, the current range, the
// rating, the colour bands, the SMD codes, the headroom
// hints and the summary a user can copy. Numbers are written with "."
// whatever the user's locale.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advice/circuit_power.h"
#include "advice/standard_parts.h"

namespace ledcalc {

// "\u00B11 %", "\u00B110 %".
std::string ToleranceText(ESeries series);

// "14.6-14.9 mA (\u00B11 %)": both ends in the unit of the high end.
std::string CurrentRangeText(const CurrentRange &range, ESeries series);

// "1/16 W", "1/8 W", "3/4 W", "1 W" ... "10 W": below a watt as the
// fraction with the smallest denominator.
std::string RatingText(double rating);

// "1/8 W leaded", "1 W leaded": one of kPowerRatings, which are leaded
// (through-hole) parts' ratings, said to be one beside a chip's, which
// steps otherwise (a 2010 chip holds 3/4 W, where the leaded part is 1 W).
std::string LeadedRatingText(double rating);

// "red, red, brown, silver".
std::string BandsText(const std::vector<std::string> &bands);

// "221" in E12 and E24; "1960, EIA-96: 29A" in E48 and E96.
std::string SmdText(double standardOhms, ESeries series);

// The result in one line: "193 Ω calculated; use 220 Ω", "1.8 Ω
// calculated; use 1.8 Ω": the computed resistance to three digits, or the
// resistance box's text where there is none; "193 Ω calculated" alone where
// no standard part fits.
std::string ResultText(const std::string &ohmsText, const PartAdvice &advice);

// A plain sentence for a drop with no or little headroom; empty otherwise.
std::string HeadroomHint(Headroom headroom);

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
    std::optional<CircuitPower> power; // with the recommended part
    std::string currentQuestion;       // MilliampsQuestion of the typed values; empty for none
};

std::string ResultsSummary(const ResultsSummaryInput &input);

} // namespace ledcalc
