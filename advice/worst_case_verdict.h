// The worst case's verdict: whether the part checked (or the LED straight
// on its source) holds the current, and what to use where it does not.
#pragma once

#include <string>

#include "advice/worst_case_text.h"

// The worst-case report's pieces, shared between its files only.
namespace ledcalc::worst_report {

// The verdict on the part checked over the corners.
std::string VerdictText(double standardOhms, ESeries series, const WorstCaseQuestion &question,
                        const WorstCase &worst);

// The verdict on the LED straight on its source: no resistor, the one it
// needs, or why none holds.
std::string DirectVerdict(ESeries series, const WorstCaseQuestion &question, const WorstCase &direct);

} // namespace ledcalc::worst_report
