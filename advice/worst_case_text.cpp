// Worst-case texts, written with the same unit helpers as the rest of the
// advice so that every figure reads alike.
#include "advice/worst_case_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <vector>

#include "advice/led_forward_voltages.h"
#include "advice/milliamps_question.h"
#include "advice/parts_text.h"
#include "advice/question_check.h"
#include "advice/unit_text.h"

namespace ledcalc {

const char *const kDriverPageName = "Driver (Alt+V)";

namespace {

// Why the inputs give no figures; empty when they do.
std::string ProblemWith(std::optional<double> standardOhms, const WorstCaseQuestion &question)
{
    if (!standardOhms || !(*standardOhms > 0)) {
        return "No recommended part yet: calculate a resistance first.";
    }
    if (!AllFinite(question)) {
        return kNotANumberText;
    }
    const DesignSpread &spread = question.spread;
    return FirstProblem({RangesProblem(spread),
                         question.limitAmps < 0 ? "The current limit must not be below 0." : std::string(),
                         CurveProblem(spread)});
}

std::string CurrentRangeOf(const WorstCase &worst)
{
    return UnitRangeText(worst.lowAmps, worst.highAmps, kAmpsLadder);
}

// "15 % under", "4 % over": how far a current lies from the wanted one.
std::string Deviation(double amps, double wantedAmps)
{
    const double share = amps / wantedAmps - 1;
    return PercentText(std::abs(share)) + (share < 0 ? " under" : " over");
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

namespace {

// A dark LED's current: "61.4 nA", or "less than a nanoampere" below the
// ladder's smallest unit, where its digits would only be noise.
std::string LittleAmpsText(double amps)
{
    constexpr double kNanoamp = 1e-9;
    return amps < kNanoamp ? std::string("less than a nanoampere") : AmpsText(amps);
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

namespace {

// " over 6-9.6 V", and where the Standard Parts page's rating, for the typed
// values at room temperature, differs, which one to buy.
std::string RatingToBuy(double standardOhms, const WorstCaseQuestion &question, const WorstCase &worst)
{
    const DesignSpread &spread = question.spread;
    std::string text = (spread.supplyLowVolts == spread.supplyHighVolts ? " at " : " over ") +
                       TypedVoltsOrRangeText(spread.supplyLowVolts, spread.supplyHighVolts);
    if (!question.typed) {
        return text;
    }
    // The part's power at the typed values as Standard Parts gives it, the
    // LED on its curve.
    const double drop = question.typed->supplyVolts - question.typed->ledVolts;
    const double amps = drop > 0 ? LoopAmps(drop + question.typed->ledVolts, standardOhms,
                                            question.typed->ledVolts, question.spread.led)
                                 : 0;
    const std::optional<double> typed = RatingWithMargin(amps * amps * standardOhms);
    const std::optional<double> here = RatingWithMargin(worst.highResistorWatts, question.ambientCelsius);
    if (typed && here && *typed != *here) {
        text += "; buy this rating, not the " + RatingText(*typed) +
                " under Standard Parts, which answers the typed " +
                TypedVoltsText(question.typed->supplyVolts) + " at room temperature alone";
    }
    return text;
}

// Where no value of the series holds: whether the supply's range or the
// LEDs' spread keeps every one from holding, found by asking again at a
// fixed supply (the typed one) and with every LED at the typed voltage,
// each alone and both. Without typed values the ranges' middles stand in.
std::string NoValueHolds(ESeries series, const WorstCaseQuestion &question,
                         const std::function<bool(const DesignSpread &)> &anyHolds)
{
    const DesignSpread &spread = question.spread;
    const double supply =
        question.typed ? question.typed->supplyVolts : (spread.supplyLowVolts + spread.supplyHighVolts) / 2;
    const double led =
        question.typed ? question.typed->ledVolts : (spread.ledLowVolts + spread.ledHighVolts) / 2;
    DesignSpread fixedSupply = spread;
    fixedSupply.supplyLowVolts = fixedSupply.supplyHighVolts = supply;
    fixedSupply.sourceLowOhms = fixedSupply.sourceHighOhms = SourceOhmsAt(spread, supply);
    DesignSpread noSpread = spread;
    noSpread.ledLowVolts = noSpread.ledHighVolts = led;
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
    const bool withoutSpread = anyHolds(noSpread);
    const bool onFixedSupply = anyHolds(fixedSupply);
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
    if (anyHolds(neither)) {
        return none + "over " + supplyRange + " and " + ledSpread + ", nor over either alone" + driver;
    }
    return none + "even " + atFixed + " " + atTyped + driver;
}

std::string VerdictText(double standardOhms, ESeries series, const WorstCaseQuestion &question,
                        const WorstCase &worst)
{
    const double wanted = question.TypedOrZeros().amps;
    const CurrentBounds bounds = question.Bounds();
    const BoundsCheck check = CheckBounds(worst, bounds);
    const std::string part = PartText(standardOhms, series);
    if (check.Holds()) {
        const std::string range = RangeWithinBounds(worst.lowAmps, worst.highAmps, bounds, wanted);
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
    if (const auto safe = HoldingStandardOhms(standardOhms, series, question.spread, bounds)) {
        return faults + "; use " + OhmsText(*safe) + ", giving " +
               CurrentRangeOf(WorstCaseWith(*safe, series, question.spread));
    }
    return faults + "; " + NoValueHolds(series, question, [&](const DesignSpread &other) {
               return CheckBounds(WorstCaseWith(standardOhms, series, other), bounds).Holds() ||
                      HoldingStandardOhms(standardOhms, series, other, bounds).has_value();
           });
}

// A typed value within its range, allowing for the boxes' six decimals.
bool Within(double typed, double low, double high)
{
    constexpr double kBoxStep = 1e-6;
    return typed >= low - kBoxStep / 2 && typed <= high + kBoxStep / 2;
}

std::string MayNotLightText(const WorstCase &worst, const DesignSpread &spread)
{
    if (!worst.mayNotLight) {
        return {};
    }
    if (worst.lowAmps > 0) {
        return "May not light: at the lowest supply and highest LED voltage it takes " +
               LittleAmpsText(worst.lowAmps) + ", under a thousandth of the " +
               AmpsText(spread.led.ratedAmps) + " it is rated at.";
    }
    return "May not light: at the lowest supply and highest LED voltage nothing is left for the resistor.";
}

std::string DirectVerdict(ESeries series, const WorstCaseQuestion &question, const WorstCase &direct)
{
    const double wanted = question.TypedOrZeros().amps;
    const CurrentBounds bounds = question.Bounds();
    const BoundsCheck check = CheckBounds(direct, bounds);
    const DesignSpread &spread = question.spread;
    const bool source = spread.sourceLowOhms > 0 || spread.sourceHighOhms > 0;
    if (check.Holds()) {
        return RangeWithinBounds(direct.lowAmps, direct.highAmps, bounds, wanted) +
               "; no resistor is needed: the LED's own resistance" +
               (source ? " and the source's hold" : " holds") + " the current";
    }
    std::string faults = BoundsFaults(check, direct.lowAmps, direct.highAmps, bounds, spread, wanted);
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
    return faults + "; " + NoValueHolds(series, question, [&](const DesignSpread &other) {
               return DirectResistorOhms(series, other, bounds).has_value();
           });
}

// The LED straight on the source: what it takes, and whether it needs a
// resistor at all.
WorstCaseReport ReportDirect(ESeries series, const WorstCaseQuestion &question)
{
    WorstCaseReport report;
    report.problem = ProblemWith(1.0, question);
    if (!report.problem.empty()) {
        return report;
    }
    // Only called for an LED at or above a typed source.
    const WorstCaseQuestion::Typed typed = question.TypedOrZeros();
    report.mismatch = MismatchText(typed.supplyVolts, typed.ledVolts, question.spread);
    if (!report.mismatch.empty()) {
        return report;
    }
    report.checking = "No resistor: the LED's " + TypedVoltsText(typed.ledVolts) + " at " +
                      AmpsText(typed.amps) + " is at or above the source's " +
                      TypedVoltsText(typed.supplyVolts) + ", so the LED is checked straight on the source";
    if (question.spread.ledLowVolts == question.spread.ledHighVolts) {
        report.checking += ", with every LED at exactly " + TypedVoltsText(question.spread.ledLowVolts) +
                           " (no spread between LEDs)";
    }
    report.ledModel = LedModelText(typed.ledVolts, question.spread.led);
    const WorstCase direct = DirectWorstCase(question.spread);
    report.currentRange = CurrentRangeOf(direct);
    report.mayNotLight = MayNotLightText(direct, question.spread);
    report.verdict = DirectVerdict(series, question, direct);
    const std::optional<double> ohms = DirectResistorOhms(series, question.spread, question.Bounds());
    if (ohms && *ohms > 0) {
        const WorstCase worst = WorstCaseWith(*ohms, series, question.spread);
        report.resistorVolts =
            "up to " + VoltsText(worst.highResistorVolts) + " across the " + OhmsText(*ohms) + " proposed";
        report.resistorWatts = "up to " + ScaledWattsText(worst.highResistorWatts);
        report.rating = RatingLine(worst, question.ambientCelsius);
        report.chip = ChipLine(worst, question.ambientCelsius);
    } else {
        report.resistorVolts = "none: no resistor";
        report.resistorWatts = "none: no resistor";
        report.rating = "none: no resistor";
        report.chip = "none: no resistor";
    }
    return report;
}

} // namespace

bool LedAtOrAboveSource(const WorstCaseQuestion &question)
{
    if (!question.typed || !AllFinite(question)) {
        return false;
    }
    const WorstCaseQuestion::Typed typed = question.TypedOrZeros();
    return typed.amps > 0 && typed.ledVolts > 0 &&
           !(typed.supplyVolts - typed.ledVolts - question.spread.otherDropVolts > 0);
}

std::optional<double> CheckedOhms(std::optional<double> standardOhms, ESeries series,
                                  const WorstCaseQuestion &question)
{
    if (!LedAtOrAboveSource(question)) {
        return standardOhms;
    }
    return DirectResistorOhms(series, question.spread, question.Bounds()).value_or(0);
}

std::string RatingLine(const WorstCase &worst, double ambientCelsius)
{
    const std::string at = " at " + CelsiusText(ambientCelsius);
    const double derating = PowerDerating(ambientCelsius);
    const std::string margin =
        derating < 1 ? "2x margin, derated to " + PercentText(derating) + at : "2x margin" + at;
    if (const auto rating = RatingWithMargin(worst.highResistorWatts, ambientCelsius)) {
        return LeadedRatingText(*rating) + " (" + margin + ")";
    }
    return "no leaded part up to 10 W (" + margin + ")";
}

std::string ChipLine(const WorstCase &worst, double ambientCelsius)
{
    if (const auto chip = ChipFor(worst.highResistorWatts, worst.highResistorVolts, ambientCelsius)) {
        return std::string(chip->name) + " (" + RatingText(chip->ratedWatts) + ", " +
               VoltsText(chip->limitingVolts) + ")";
    }
    return "none up to 2512 holds it";
}

std::string MismatchText(double typedSupplyVolts, double typedLedVolts, const DesignSpread &spread)
{
    const bool supplyOutside = !Within(typedSupplyVolts, spread.supplyLowVolts, spread.supplyHighVolts);
    const bool ledOutside = !Within(typedLedVolts, spread.ledLowVolts, spread.ledHighVolts);
    std::string text;
    if (supplyOutside) {
        text = "The typed source voltage, " + TypedVoltsText(typedSupplyVolts) +
               ", lies outside the supply range " +
               TypedVoltsRangeText(spread.supplyLowVolts, spread.supplyHighVolts);
    }
    if (ledOutside) {
        text += (text.empty() ? "The typed LED voltage, " : ", and the typed LED voltage, ") +
                TypedVoltsText(typedLedVolts) + ", lies outside the LED range " +
                TypedVoltsRangeText(spread.ledLowVolts, spread.ledHighVolts);
    }
    if (text.empty()) {
        return text;
    }
    // The colours whose typical range holds the typed LED voltage.
    std::vector<std::string> colours;
    for (const ForwardVoltageRange &colour : kTypicalForwardVoltages) {
        if (Within(typedLedVolts, colour.lowVolts, colour.highVolts)) {
            colours.emplace_back(colour.colour);
        }
    }
    std::string named;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        named += (i == 0 ? "" : i + 1 == colours.size() ? " or " : ", ") + colours[i];
    }
    if (ledOutside && !supplyOutside && !named.empty()) {
        return text + ": choose a colour whose range holds it (" + named +
               "), or \"As typed\", under Worst case.";
    }
    if (ledOutside && supplyOutside) {
        return text + ": type them again within their ranges, or choose \"As typed\" under Worst case" +
               (named.empty() ? std::string(".") : " (the LED voltage fits " + named + ").");
    }
    return text + ": type it again within the range, or choose \"As typed\" under Worst case.";
}

std::string LedModelText(double oneLedVolts, const LedCurve &curve)
{
    if (!(curve.ratedAmps > 0)) {
        return {};
    }
    // A twentieth and half again the rated current: the dim and the high
    // corners' neighbourhood.
    const double low = curve.ratedAmps / 20;
    const double high = curve.ratedAmps * 1.5;
    const auto at = [&](double amps) {
        return VoltsText(LedVoltsAt(oneLedVolts, curve, amps)) + " at " + AmpsText(amps);
    };
    return "a typical " + std::string(FiguresOf(FamilyOf(oneLedVolts)).name) + " curve through the typed " +
           TypedVoltsText(oneLedVolts) + " at " + AmpsText(curve.ratedAmps) + ": " + at(low) + ", " +
           at(high) + " (assumed)";
}

std::string RangeChoiceText(std::string_view name, double lowVolts, double highVolts)
{
    return std::string(name) + " (" + TypedVoltsRangeText(lowVolts, highVolts) + ")";
}

std::string KeptFromLastText(const std::string &supply, std::optional<double> ambientCelsius)
{
    std::string kept;
    if (!supply.empty()) {
        kept = "the supply, " + supply;
    }
    if (ambientCelsius) {
        kept += (kept.empty() ? "the ambient temperature, " : ", and the ambient temperature, ") +
                CelsiusText(*ambientCelsius);
    }
    if (kept.empty()) {
        return kept;
    }
    return "Kept from the last calculation: " + kept +
           ". The LED range, other drop and current limit start afresh.";
}

namespace {

// The recommended part checked over the corners.
WorstCaseReport ReportPart(std::optional<double> standardOhms, ESeries series,
                           const WorstCaseQuestion &question)
{
    WorstCaseReport report;
    report.problem = ProblemWith(standardOhms, question);
    if (!report.problem.empty() || !standardOhms) {
        return report;
    }
    if (question.typed) {
        report.mismatch =
            MismatchText(question.typed->supplyVolts, question.typed->ledVolts, question.spread);
        if (!report.mismatch.empty()) {
            return report;
        }
    }
    report.checking = "Checking " + OhmsText(*standardOhms) + " (" + SeriesName(series) + ", " +
                      ToleranceText(series) + "), the part recommended under Standard Parts";
    if (question.spread.ledLowVolts == question.spread.ledHighVolts) {
        report.checking += ", with every LED at exactly " + TypedVoltsText(question.spread.ledLowVolts) +
                           " (no spread between LEDs)";
    }
    report.ledModel = LedModelText(question.TypedOrZeros().ledVolts, question.spread.led);
    const WorstCase worst = WorstCaseWith(*standardOhms, series, question.spread);
    report.currentRange = CurrentRangeOf(worst);
    report.mayNotLight = MayNotLightText(worst, question.spread);
    report.resistorVolts = "up to " + VoltsText(worst.highResistorVolts);
    report.resistorWatts = "up to " + ScaledWattsText(worst.highResistorWatts);
    report.verdict = VerdictText(*standardOhms, series, question, worst);
    report.rating = RatingLine(worst, question.ambientCelsius) + RatingToBuy(*standardOhms, question, worst);
    report.chip = ChipLine(worst, question.ambientCelsius);
    return report;
}

} // namespace

WorstCaseReport ReportWorstCase(std::optional<double> standardOhms, ESeries series,
                                const WorstCaseQuestion &question)
{
    WorstCaseReport report = LedAtOrAboveSource(question) ? ReportDirect(series, question)
                                                          : ReportPart(standardOhms, series, question);
    // About the typed current itself, whatever the ranges: shown even where
    // they give no figures.
    if (question.typed) {
        report.currentQuestion = MilliampsQuestion(question.typed->supplyVolts, question.typed->ledVolts,
                                                   question.typed->amps, series);
    }
    return report;
}

std::string WorstCaseSummary(const WorstCaseQuestion &question, const WorstCaseReport &report)
{
    const DesignSpread &spread = question.spread;
    std::string text = "Worst case\n";
    text += "Supply: " + TypedVoltsRangeText(spread.supplyLowVolts, spread.supplyHighVolts) + "\n";
    text += "LED voltage: " + TypedVoltsRangeText(spread.ledLowVolts, spread.ledHighVolts) + "\n";
    text += "Other drop: " + TypedVoltsText(spread.otherDropVolts) + "\n";
    text += "Current limit: " + (question.limitAmps > 0 ? AmpsText(question.limitAmps) : "none") + "\n";
    text += "Ambient: " + CelsiusText(question.ambientCelsius) + "\n";
    if (!report.currentQuestion.empty()) {
        text += "Note: " + report.currentQuestion + "\n";
    }
    if (!report.problem.empty() || !report.mismatch.empty()) {
        return text + report.problem + report.mismatch + "\n";
    }
    text += report.checking + "\n";
    if (!report.ledModel.empty()) {
        text += "LED model: " + report.ledModel + "\n";
    }
    text += "LED current: " + report.currentRange + "\n";
    if (!report.mayNotLight.empty()) {
        text += report.mayNotLight + "\n";
    }
    text += "Resistor voltage: " + report.resistorVolts + "\n";
    text += "Resistor power: " + report.resistorWatts + "\n";
    text += "Verdict: " + report.verdict + "\n";
    text += "Power rating: " + report.rating + "\n";
    text += "Chip size: " + report.chip + "\n";
    return text;
}

} // namespace ledcalc
