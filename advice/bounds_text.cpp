// A range of currents set against its bounds in words: where it keeps them,
// and end by end where it leaves them; the worst case, the strings and the
// drivers all say it so.
#include "advice/worst_case_text.h"

#include <cmath>

#include "advice/parts_text.h"
#include "advice/unit_text.h"
#include "advice/worst_case_words.h"

namespace ledcalc {

using worst_report::LittleAmpsText;

namespace {

// "15 % under", "4 % over": how far a current lies from the wanted one.
std::string Deviation(double amps, double wantedAmps)
{
    const double share = amps / wantedAmps - 1;
    return PercentText(std::abs(share)) + (share < 0 ? " under" : " over");
}

// "at the lowest supply (3 V)", or "at 5 V" where the range is one voltage.
std::string AtEnd(const DesignSpread &spread, bool lowest)
{
    const double volts = lowest ? spread.supplyLowVolts : spread.supplyHighVolts;
    if (spread.supplyLowVolts == spread.supplyHighVolts) {
        return "at " + TypedVoltsText(volts);
    }
    return std::string(lowest ? "at the lowest supply (" : "at the highest supply (") +
           TypedVoltsText(volts) + ")";
}

} // namespace

std::string RangeWithinBounds(double lowAmps, double highAmps, const CurrentBounds &bounds, double wantedAmps)
{
    std::string range = UnitRangeText(lowAmps, highAmps, kAmpsLadder);
    if (bounds.capIsLimit) {
        const std::string lowest = bounds.lowestAmps > 0
                                       ? " and above the lowest acceptable " + AmpsText(bounds.lowestAmps)
                                       : std::string();
        return range + ", within the " + AmpsText(bounds.capAmps) + " limit" + lowest;
    }
    if (!(wantedAmps > 0)) {
        return range;
    }
    // Without a limit the range is only set against the wanted current.
    const std::string wanted = " the wanted " + AmpsText(wantedAmps);
    const std::string high = Deviation(highAmps, wantedAmps);
    const bool bothUnder = highAmps < wantedAmps;
    const bool bothOver = lowAmps >= wantedAmps;
    if (bothUnder || bothOver) {
        // Both ends on one side: "from 30 % to 10 % under".
        return range + ", from " + PercentText(std::abs(lowAmps / wantedAmps - 1)) + " to " + high + wanted;
    }
    return range + ", from " + Deviation(lowAmps, wantedAmps) + " to " + high + wanted;
}

std::string BoundsFaults(const BoundsCheck &check, double lowAmps, double highAmps,
                         const CurrentBounds &bounds, const DesignSpread &spread, double wantedAmps)
{
    std::string text;
    if (check.dark) {
        // Dark, but an LED on a curve still takes a little: how little.
        text = "dark " + AtEnd(spread, true) + (lowAmps > 0 ? ": " + LittleAmpsText(lowAmps) : std::string());
    } else if (check.dim) {
        text = "dim " + AtEnd(spread, true) + ": " + AmpsText(lowAmps) + ", under the lowest acceptable " +
               AmpsText(bounds.lowestAmps);
    }
    if (check.over) {
        text += text.empty() ? "" : ", and ";
        if (bounds.capIsLimit) {
            text += "over the " + AmpsText(bounds.capAmps) + " limit " + AtEnd(spread, false) + ": up to " +
                    AmpsText(highAmps);
        } else {
            text += "up to " + AmpsText(highAmps) + " " + AtEnd(spread, false) + ", " +
                    PercentText(highAmps / wantedAmps - 1) + " over the wanted " + AmpsText(wantedAmps);
        }
    }
    return text;
}

} // namespace ledcalc
