// String-plan texts, written with the same unit helpers and worst-case
// lines as the other pages, so that every figure reads alike.
#include "advice/led_strings_text.h"

#include <algorithm>
#include <cmath>

#include "advice/milliamps_question.h"
#include "advice/parts_text.h"
#include "advice/question_check.h"
#include "advice/unit_text.h"
#include "advice/worst_case_text.h"

namespace ledcalc {

const char *const kNoParallelText = "LEDs in parallel on one resistor share its current unevenly: the one "
                                    "with the lowest forward voltage takes most of it";

namespace {

std::string Plural(int count, const std::string &one, const std::string &many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string KindTitle(int count, int leds)
{
    return Plural(count, "string", "strings") + " of " + Plural(leds, "LED", "LEDs");
}

// "5 × 2 V and 0.7 V other drop": what a string of n takes from the supply.
std::string TakenText(int leds, double ledVolts, double otherDropVolts)
{
    std::string text = std::to_string(leds) + " \u00D7 " + TypedVoltsText(ledVolts);
    if (otherDropVolts != 0) {
        text += " and " + TypedVoltsText(otherDropVolts) + " other drop";
    }
    return text;
}

std::string ShareText(double share)
{
    return share == 0.5 ? std::string("half") : SignificantPercentText(share);
}

// The most current a string may take: "the 25 mA limit", or without one
// "22.5 mA (50 % over the wanted 15 mA)".
std::string CapText(const StringsQuestion &question)
{
    const CurrentBounds bounds =
        BoundsFor(question.amps, question.worst.limitAmps, question.worst.lowestShare);
    if (bounds.capIsLimit) {
        return "the " + AmpsText(bounds.capAmps) + " limit";
    }
    return AmpsText(bounds.capAmps) + " (" + PercentText(kFarOverShare) + " over the wanted " +
           AmpsText(question.amps) + ")";
}

// Too little current at the lowest supply: where the LEDs at their highest
// voltage leave nothing there and the LEDs are dark even on the smallest
// value, that; else the value that leaves the most current within the cap
// (the smallest of the series, or the smallest within the cap), and how
// little it leaves.
std::string TooDimText(const StringsQuestion &question, const StringTrial &trial, int leds)
{
    const DesignSpread &spread = question.worst.spread;
    const double otherVolts = OtherDropAt(spread, true);
    const bool darkOnAny = WorstCaseWith(kLowestStandardOhms, question.series, trial.spread).mayNotLight &&
                           !(spread.supplyLowVolts - leds * spread.ledHighVolts - otherVolts > 0);
    if (darkOnAny) {
        return "at the lowest supply, " + TypedVoltsText(spread.supplyLowVolts) + ", " +
               TakenText(leds, spread.ledHighVolts, otherVolts) + " leave nothing for the resistor";
    }
    const std::string which = trial.ohms == kLowestStandardOhms
                                  ? OhmsText(trial.ohms)
                                  : OhmsText(trial.ohms) + ", the smallest " + SeriesName(question.series) +
                                        " value within " + CapText(question) + ",";
    return "even " + which + " would leave " + AmpsText(trial.worst.lowAmps) +
           " at the lowest supply, under " + AmpsText(question.worst.lowestShare * question.amps) + " (" +
           ShareText(question.worst.lowestShare) + " of " + AmpsText(question.amps) + ")";
}

std::string NoPartText(const StringsQuestion &question, const StringTrial &trial)
{
    const std::string needed = std::isfinite(trial.neededOhms)
                                   ? OhmsText(trial.neededOhms) + ", above 10 M\u03A9"
                                   : std::string("more than 10 M\u03A9");
    return "it would need " + needed + ", the top of the series, where " + OhmsText(trial.ohms) +
           " takes up to " + AmpsText(trial.worst.highAmps) + " at the highest supply, over " +
           CapText(question);
}

// Whether one LED at or above the typed source holds straight on it, as
// the worst-case page checks it.
bool OneLedNeedsNoResistor(const StringsQuestion &question)
{
    const WorstCaseQuestion one = OneLedQuestion(question);
    const CurrentBounds bounds = one.Bounds();
    return LedAtOrAboveSource(one) && DirectResistorOhms(question.series, one.spread, bounds) == 0.0;
}

// Why a string of this length is refused, from its own figures.
std::string RefusalText(const StringsQuestion &question, int leds)
{
    const StringTrial trial = TryString(question, leds);
    const DesignSpread &spread = question.worst.spread;
    const std::string start = std::to_string(leds) + " in a string: ";
    switch (trial.refusal) {
    case StringRefusal::NoDrop:
        return start + TakenText(leds, question.ledVolts, spread.otherDropVolts) +
               " leave nothing for the resistor at " + TypedVoltsText(question.supplyVolts);
    case StringRefusal::NoPart:
        return start + NoPartText(question, trial);
    case StringRefusal::OverLimit:
        return start + "no " + SeriesName(question.series) + " value up to 10 M\u03A9 keeps it within " +
               CapText(question);
    case StringRefusal::TooDim:
        return start + TooDimText(question, trial, leds);
    case StringRefusal::None:
    case StringRefusal::LargerRating:
        break;
    }
    return {};
}

// The next longer plan works, but one of its strings needs a larger part
// than every string of this plan does.
std::string LargerRatingText(const StringsQuestion &question, const StringsPlan &plan, int refused)
{
    const int longer = plan.strings.front().leds + 1;
    const StringTrial trial = TryString(question, refused);
    const std::optional<double> rating =
        RatingWithMargin(trial.worst.highResistorWatts, question.worst.ambientCelsius);
    const std::string watts = ScaledWattsText(trial.worst.highResistorWatts);
    const std::string who = refused == longer
                                ? std::to_string(longer) + " in a string would put up to " + watts +
                                      " in each resistor, which needs "
                                : std::to_string(longer) + " in a string would leave a string of " +
                                      std::to_string(refused) + " whose resistor takes up to " + watts +
                                      " and needs ";
    return who +
           (rating ? RatingLine(trial.worst, question.worst.ambientCelsius) : std::string("more than 10 W")) +
           ", where these strings all hold on " + LeadedRatingText(plan.rating.value_or(0));
}

std::string WhyNotLonger(const StringsQuestion &question, const StringsPlan &plan)
{
    const int refused = RefusedLength(question, plan);
    if (refused == 0) {
        return {};
    }
    if (plan.longerRefused == StringRefusal::LargerRating) {
        return LargerRatingText(question, plan, refused);
    }
    if (!plan.strings.empty() && refused != plan.strings.front().leds + 1) {
        const int longer = plan.strings.front().leds + 1;
        return std::to_string(longer) + " in a string would leave a string of " + std::to_string(refused) +
               ", and " + RefusalText(question, refused);
    }
    return RefusalText(question, refused);
}

std::string ProblemWith(const StringsQuestion &question)
{
    if (!(question.amps > 0) || !(question.ledVolts > 0)) {
        return kNoCalculationText;
    }
    if (CanPlan(question)) {
        return {};
    }
    if (question.ledCount < 1 || question.ledCount > kMostLeds) {
        return "The number of LEDs must be from 1 to " + std::to_string(kMostLeds) + ".";
    }
    const DesignSpread &spread = question.worst.spread;
    return FirstProblem({RangesProblem(spread), CurveProblem(spread), kNotANumberText});
}

// The planner keeps every string between the lowest acceptable current
// and the cap: within the limit, or without one not far over the wanted
// current, which the verdict sets the range against.
std::string PlanVerdict(const StringsQuestion &question, const StringsPlan &plan)
{
    const CurrentBounds bounds =
        BoundsFor(question.amps, question.worst.limitAmps, question.worst.lowestShare);
    double low = plan.strings.front().worst.lowAmps;
    double high = 0;
    for (const LedString &string : plan.strings) {
        low = std::min(low, string.worst.lowAmps);
        high = std::max(high, string.worst.highAmps);
    }
    const bool holds = CheckBounds(WorstCase{low, high, 0, 0, false}, bounds).Holds();
    return RangeWithinBounds(low, high, bounds, question.amps) +
           (holds ? "; the plan holds" : "; the plan does not hold");
}

StringKindReport KindReport(const StringsQuestion &question, const LedString &string)
{
    StringKindReport kind;
    kind.leds = string.leds;
    kind.count = string.count;
    kind.title = KindTitle(string.count, string.leds);
    kind.resistor = OhmsText(string.ohms);
    kind.bands = BandsText(ColourBands(string.ohms, question.series));
    kind.smdCode = SmdText(string.ohms, question.series);
    kind.current = UnitTextLike(string.amps, string.worst.highAmps, kAmpsLadder);
    kind.currentRange = UnitRangeText(string.worst.lowAmps, string.worst.highAmps, kAmpsLadder);
    kind.resistorVolts = "up to " + VoltsText(string.worst.highResistorVolts);
    kind.resistorWatts = "up to " + ScaledWattsText(string.worst.highResistorWatts);
    kind.rating = RatingLine(string.worst, question.worst.ambientCelsius);
    kind.chip = ChipLine(string.worst, question.worst.ambientCelsius);
    return kind;
}

std::string Arrangement(const std::vector<StringKindReport> &kinds)
{
    int resistors = 0;
    for (const StringKindReport &kind : kinds) {
        resistors += kind.count;
    }
    const std::string total = " (" + Plural(resistors, "resistor", "resistors") + ")";
    if (kinds.size() == 1) {
        const StringKindReport &kind = kinds.front();
        const std::string own = kind.count == 1 ? " with its own " : ", each with its own ";
        return kind.title + own + kind.resistor + " resistor" + total;
    }
    return kinds.front().title + " and " + kinds.back().title + ", each with its own resistor" + total;
}

// Why a plan has no string: one LED needs no resistor at all, or not even
// one can be lit; empty where it has strings.
std::string NoStringProblem(const StringsQuestion &question, const StringsPlan &plan)
{
    if (plan.strings.empty() && plan.longerRefused == StringRefusal::NoDrop &&
        OneLedNeedsNoResistor(question)) {
        // Strings are planned with resistors; straight on the source the
        // worst-case page's check holds.
        return "No string with a resistor: " + WhyNotLonger(question, plan) +
               ". One LED straight on the source holds the current with no resistor at all: see "
               "Worst case.";
    }
    if (plan.strings.empty()) {
        std::string problem = "Not even one LED can be lit. " + WhyNotLonger(question, plan) + ".";
        if (plan.longerRefused != StringRefusal::NoPart) {
            problem += " See " + std::string(kDriverPageName) + " for other ways to drive it.";
        }
        return problem;
    }
    return {};
}

// The supply's current and power, the LEDs' and the resistors' power, and
// the efficiency.
void PowerFigures(StringsReport &report, const StringsPlan &plan)
{
    report.supplyCurrent =
        AmpsText(plan.totalAmps) + " (" + AmpsText(plan.highestTotalAmps) + " at the highest corner)";
    report.supplyPower = WattsText(plan.supplyWatts);
    report.ledPower = WattsText(plan.ledWatts);
    double resistorWatts = 0;
    for (const LedString &string : plan.strings) {
        resistorWatts += string.count * string.amps * string.amps * string.ohms;
    }
    report.resistorPower = WattsText(resistorWatts);
    report.efficiency = SignificantPercentText(plan.efficiency);
}

} // namespace

StringsReport ReportStrings(const StringsQuestion &question)
{
    StringsReport report;
    // About the typed current itself: asked beside a message too.
    report.currentQuestion =
        MilliampsQuestion(question.supplyVolts, question.ledVolts, question.amps, question.series);
    report.problem = ProblemWith(question);
    if (!report.problem.empty()) {
        return report;
    }
    // A plan for a supply or LED the ranges do not hold would mix figures
    // at the typed values with corners that exclude them.
    report.mismatch = MismatchText(question.supplyVolts, question.ledVolts, question.worst.spread);
    if (!report.mismatch.empty()) {
        return report;
    }
    const StringsPlan plan = PlanStrings(question);
    report.problem = NoStringProblem(question, plan);
    if (!report.problem.empty()) {
        return report;
    }
    for (const LedString &string : plan.strings) {
        report.kinds.push_back(KindReport(question, string));
        report.pictureDescription += (report.pictureDescription.empty() ? "" : "; ") +
                                     report.kinds.back().title + ", each with " +
                                     report.kinds.back().resistor;
    }
    report.arrangement = Arrangement(report.kinds);
    const DesignSpread &spread = question.worst.spread;
    if (spread.ledLowVolts == spread.ledHighVolts) {
        report.arrangement += ", planned for LEDs all at exactly " + TypedVoltsText(spread.ledLowVolts) +
                              " (no spread between LEDs)";
    }
    report.verdict = PlanVerdict(question, plan);
    report.whyNotLonger = WhyNotLonger(question, plan);
    PowerFigures(report, plan);
    report.chart = StringsChart(question, plan);
    return report;
}

std::string StringsSummary(const StringsQuestion &question, const StringsReport &report)
{
    std::string text = "LED strings\n";
    text += "LEDs: " + std::to_string(question.ledCount) + "\n";
    text +=
        "Lowest current: " + ShareText(question.worst.lowestShare) + " of " + AmpsText(question.amps) + "\n";
    if (!report.currentQuestion.empty()) {
        text += "Note: " + report.currentQuestion + "\n";
    }
    if (!report.problem.empty() || !report.mismatch.empty()) {
        return text + report.problem + report.mismatch + "\n";
    }
    text += "Arrangement: " + report.arrangement + "\n";
    text += "Verdict: " + report.verdict + "\n";
    for (const StringKindReport &kind : report.kinds) {
        text += kind.title + ": " + kind.resistor + " (" + kind.bands + "; SMD " + kind.smdCode + "), " +
                kind.current + " as typed, " + kind.currentRange + " at the corners, resistor " +
                kind.resistorVolts + " and " + kind.resistorWatts + ", rating " + kind.rating + ", chip " +
                kind.chip + "\n";
    }
    if (!report.whyNotLonger.empty()) {
        text += "Why not longer strings: " + report.whyNotLonger + "\n";
    }
    text += "Supply current: " + report.supplyCurrent + "\n";
    text += "Power: " + report.supplyPower + " from the supply, " + report.ledPower + " in the LEDs, " +
            report.resistorPower + " in the resistors\n";
    text += "Efficiency: " + report.efficiency + "\n";
    return text;
}

} // namespace ledcalc
