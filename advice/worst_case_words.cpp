// The worst-case texts' small words, written with the same unit helpers as
// the rest of the advice so that every figure reads alike.
#include "advice/worst_case_words.h"

#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc::worst_report {

std::string LittleAmpsText(double amps)
{
    constexpr double kNanoamp = 1e-9;
    return amps < kNanoamp ? std::string("less than a nanoampere") : AmpsText(amps);
}

std::string CurrentRangeOf(const WorstCase &worst)
{
    return UnitRangeText(worst.lowAmps, worst.highAmps, kAmpsLadder);
}

} // namespace ledcalc::worst_report
