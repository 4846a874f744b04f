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
#include "advice/worst_case_verdict.h"
#include "advice/worst_case_words.h"

namespace ledcalc {

using worst_report::CurrentRangeOf;
using worst_report::DirectVerdict;
using worst_report::LittleAmpsText;
using worst_report::VerdictText;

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

} // namespace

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

std::string WorstCaseSummary(const WorstCaseQuestion &question, const WorstCaseReport &report,
                             std::string_view drivingPart)
{
    const DesignSpread &spread = question.spread;
    std::string text = "Worst case\n";
    text += "Supply: " + TypedVoltsRangeText(spread.supplyLowVolts, spread.supplyHighVolts) + "\n";
    text += "LED voltage: " + TypedVoltsRangeText(spread.ledLowVolts, spread.ledHighVolts) + "\n";
    text += "Other drop: " + TypedVoltsText(spread.otherDropVolts);
    if (const double low = OtherDropAt(spread, true); low != spread.otherDropVolts) {
        text += ", " + TypedVoltsText(low) + " at the lowest corner";
    }
    text += (drivingPart.empty() ? std::string() : " (" + std::string(drivingPart) + ")") + "\n";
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
