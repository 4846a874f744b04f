// The verdict's sentences; where no value holds, which of the supply's
// range and the LEDs' spread keeps every one from holding.
#include "advice/worst_case_verdict.h"

#include <functional>
#include <optional>

#include "advice/parts_text.h"
#include "advice/unit_text.h"
#include "advice/worst_case_words.h"

namespace ledcalc {
namespace {

// Where no value of the series holds: whether the supply's range or the
// LEDs' spread keeps every one from holding, found by asking again at a
// fixed supply (the typed one) and with every LED at the typed voltage,
// each alone and both. Without typed values the ranges' middles stand in.
std::string NoValueHolds(ESeries series, const WorstCaseQuestion &question,
                         const std::function<bool(const DesignSpread &)> &anyHolds)
{
    const DesignSpread &spread = question.spread;
    // For an untyped supply range of 11 to 15 V this gives 13 V, and LEDs from 3.0 to 3.4 V
    // likewise give 3.2 V below.
    const double supply =
        question.typed ? question.typed->supplyVolts : (spread.supplyLowVolts + spread.supplyHighVolts) / 2;
    const double led =
        question.typed ? question.typed->ledVolts : (spread.ledLowVolts + spread.ledHighVolts) / 2;
    DesignSpread fixedSupply = spread;
    fixedSupply.supplyLowVolts = fixedSupply.supplyHighVolts = supply;
    // The source's resistance is taken again at the fixed supply and both ends set to it; left as
    // a range, it would still vary the current in a case meant to have one supply.
    fixedSupply.sourceLowOhms = fixedSupply.sourceHighOhms = SourceOhmsAt(spread, supply);
    DesignSpread noSpread = spread;
    noSpread.ledLowVolts = noSpread.ledHighVolts = led;
    // Copied only after the supply and source ends have been made equal, so just the LED ends are
    // left to set.
    DesignSpread neither = fixedSupply;
    neither.ledLowVolts = neither.ledHighVolts = led;

    const std::string none = "no " + SeriesName(series) + " resistor holds it ";
    const std::string supplyRange =
        "the supply's range (" + TypedVoltsRangeText(spread.supplyLowVolts, spread.supplyHighVolts) + ")";
    const std::string ledSpread =
        "the LEDs' spread (" + TypedVoltsRangeText(spread.ledLowVolts, spread.ledHighVolts) + ")";
    const std::string atFixed = "at a fixed " + TypedVoltsText(supply);
    const std::string atTyped = "with every LED at " + TypedVoltsText(led);
    const std::string driver = ": see " + std::string(kDriverPageName);
    // The answers read crosswise: success with noSpread puts the blame on the LEDs' spread,
    // success with fixedSupply on the supply's range.
    const bool withoutSpread = anyHolds(noSpread);
    const bool onFixedSupply = anyHolds(fixedSupply);
    // Removing either range is enough here, so neither is to blame alone and the sentence names
    // both.
    if (withoutSpread && onFixedSupply) {
        return none + "over " + supplyRange + " and " + ledSpread +
               " together; over either alone the circuit would hold" + driver;
    }
    if (withoutSpread) {
        return none + "over " + ledSpread + "; " + atTyped + " the circuit would hold" + driver;
    }
    if (onFixedSupply) {
        return none + "over " + supplyRange + "; " + atFixed + " the circuit would hold" + driver;
    }
    // Asked only once both single changes have failed, so the text can add that neither range
    // alone can be held.
    if (anyHolds(neither)) {
        return none + "over " + supplyRange + " and " + ledSpread + ", nor over either alone" + driver;
    }
    // One supply and one LED voltage still fail, so the sentence gives those two values instead of
    // blaming a range.
    return none + "even " + atFixed + " " + atTyped + driver;
}

} // namespace

namespace worst_report {

// The worst case passed in must belong to standardOhms, this series and question.spread: it
// decides whether the part holds, while the replacements are worked out afresh from the question.
std::string VerdictText(double standardOhms, ESeries series, const WorstCaseQuestion &question,
                        const WorstCase &worst)
{
    // Used for wording only; CheckBounds judges by the bounds.
    const double wanted = question.TypedOrZeros().amps;
    const CurrentBounds bounds = question.Bounds();
    const BoundsCheck check = CheckBounds(worst, bounds);
    const std::string part = PartText(standardOhms, series);
    if (check.Holds()) {
        const std::string range = RangeWithinBounds(worst.lowAmps, worst.highAmps, bounds, wanted);
        // A current within bounds is not enough: the resistor must also have a rating for its
        // highest power at the ambient temperature. An empty result changes the verdict's ending
        // but keeps the range.
        if (!RatingWithMargin(worst.highResistorWatts, question.ambientCelsius)) {
            return range + "; " + part +
                   " keeps the current, but no rating up to 10 W takes its power: see " + kDriverPageName;
        }
        return range + "; " + part + " holds";
    }
    std::string faults = BoundsFaults(check, worst.lowAmps, worst.highAmps, bounds, question.spread, wanted);
    if (check.over && !bounds.capIsLimit) {
        faults += " (type the LED's maximum current as the limit)";
    }
    // The range quoted is computed for the replacement, since worst describes the part just
    // rejected.
    if (const auto safe = HoldingStandardOhms(standardOhms, series, question.spread, bounds)) {
        return faults + "; use " + OhmsText(*safe) + ", giving " +
               CurrentRangeOf(WorstCaseWith(*safe, series, question.spread));
    }
    // The checked part is tried beside the search because it failed only over the full spread and
    // may hold over a narrower one. The bounds stay the question's own throughout; only the spread
    // changes.
    return faults + "; " + NoValueHolds(series, question, [&](const DesignSpread &other) {
               return CheckBounds(WorstCaseWith(standardOhms, series, other), bounds).Holds() ||
                      HoldingStandardOhms(standardOhms, series, other, bounds).has_value();
           });
}

std::string DirectVerdict(ESeries series, const WorstCaseQuestion &question, const WorstCase &direct)
{
    const double wanted = question.TypedOrZeros().amps;
    const CurrentBounds bounds = question.Bounds();
    const BoundsCheck check = CheckBounds(direct, bounds);
    const DesignSpread &spread = question.spread;
    // One end above zero is enough: a source from 0 to 0.5 ohms is still mentioned in the
    // sentence.
    const bool source = spread.sourceLowOhms > 0 || spread.sourceHighOhms > 0;
    if (check.Holds()) {
        return RangeWithinBounds(direct.lowAmps, direct.highAmps, bounds, wanted) +
               "; no resistor is needed: the LED's own resistance" +
               (source ? " and the source's hold" : " holds") + " the current";
    }
    std::string faults = BoundsFaults(check, direct.lowAmps, direct.highAmps, bounds, spread, wanted);
    // Too little current ends the matter before any search, as added resistance would lower it
    // further. When the current also goes over at another corner, the search below still runs.
    if ((check.dark || check.dim) && !check.over) {
        return faults + "; a resistor only takes current away: for more light, see " + kDriverPageName;
    }
    if (!bounds.capIsLimit) {
        faults += " (type the LED's maximum current as the limit)";
    }
    if (const std::optional<double> ohms = DirectResistorOhms(series, spread, bounds)) {
        return faults + "; a resistor is needed: use " + PartText(*ohms, series) + ", giving " +
               CurrentRangeOf(WorstCaseWith(*ohms, series, spread));
    }
    // With no part to try first, the search alone answers for each narrowed spread.
    return faults + "; " + NoValueHolds(series, question, [&](const DesignSpread &other) {
               return DirectResistorOhms(series, other, bounds).has_value();
           });
}

} // namespace worst_report

} // namespace ledcalc
