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
#include "advice/unit_text.h"
#include "advice/worst_case_verdict.h"
#include "advice/worst_case_words.h"

namespace ledcalc {

using worst_report::CelsiusText;
using worst_report::CurrentRangeOf;
using worst_report::DirectVerdict;
using worst_report::LittleAmpsText;
using worst_report::VerdictText;

const char *const kDriverPageName = "Driver (Alt+V)";

namespace {

bool AllFinite(const WorstCaseQuestion &question)
{
    const DesignSpread &spread = question.spread;
    for (const double value :
         {spread.supplyLowVolts, spread.supplyHighVolts, spread.ledLowVolts, spread.ledHighVolts,
          spread.otherDropVolts, question.limitAmps, question.ambientCelsius, question.lowestShare,
          question.typed.value_or(WorstCaseQuestion::Typed{}).supplyVolts,
          question.typed.value_or(WorstCaseQuestion::Typed{}).ledVolts,
          question.typed.value_or(WorstCaseQuestion::Typed{}).amps, spread.led.ratedAmps, spread.led.logVolts,
          spread.led.seriesOhms, spread.sourceLowOhms, spread.sourceHighOhms}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

// Why the inputs give no figures; empty when they do.
std::string ProblemWith(std::optional<double> standardOhms, const WorstCaseQuestion &question)
{
    const DesignSpread &spread = question.spread;
    if (!standardOhms || !(*standardOhms > 0)) {
        return "No recommended part yet: calculate a resistance first.";
    }
    if (!AllFinite(question)) {
        return "Every input must be a number.";
    }
    if (spread.supplyLowVolts > spread.supplyHighVolts) {
        return "The lowest supply voltage is above the highest.";
    }
    if (spread.ledLowVolts > spread.ledHighVolts) {
        return "The lowest LED voltage is above the highest.";
    }
    if (question.limitAmps < 0) {
        return "The current limit must not be below 0.";
    }
    // Every current falls as a resistance rises only with these not below 0.
    const LedCurve &led = spread.led;
    if (led.ratedAmps < 0 || led.logVolts < 0 || led.seriesOhms < 0 || spread.sourceLowOhms < 0 ||
        spread.sourceHighOhms < 0) {
        return "The LED's curve and the source's resistance must not be below 0.";
    }
    return {};
}

} // namespace

namespace {

// " over 6-9.6 V", and where the Standard Parts page's rating, for the typed
// values at room temperature, differs, which one to buy.
std::string RatingToBuy(double standardOhms, const WorstCaseQuestion &question, const WorstCase &worst)
{
    const DesignSpread &spread = question.spread;
    std::string text =
        spread.supplyLowVolts == spread.supplyHighVolts
            ? " at " + InputText(spread.supplyLowVolts) + " V"
            : " over " + InputText(spread.supplyLowVolts) + "-" + InputText(spread.supplyHighVolts) + " V";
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
                " under Standard Parts, which answers the typed " + InputText(question.typed->supplyVolts) +
                " V at room temperature alone";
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
    const WorstCaseQuestion::Typed typed = question.typed.value_or(WorstCaseQuestion::Typed{});
    report.mismatch = MismatchText(typed.supplyVolts, typed.ledVolts, question.spread);
    if (!report.mismatch.empty()) {
        return report;
    }
    report.checking = "No resistor: the LED's " + InputText(typed.ledVolts) + " V at " +
                      AmpsText(typed.amps) + " is at or above the source's " + InputText(typed.supplyVolts) +
                      " V, so the LED is checked straight on the source";
    if (question.spread.ledLowVolts == question.spread.ledHighVolts) {
        report.checking += ", with every LED at exactly " + InputText(question.spread.ledLowVolts) +
                           " V (no spread between LEDs)";
    }
    report.ledModel = LedModelText(typed.ledVolts, question.spread.led);
    const WorstCase direct = DirectWorstCase(question.spread);
    report.currentRange = CurrentRangeOf(direct);
    report.mayNotLight = MayNotLightText(direct, question.spread);
    report.verdict = DirectVerdict(series, question, direct);
    const std::optional<double> ohms = DirectResistorOhms(
        series, question.spread, BoundsFor(typed.amps, question.limitAmps, question.lowestShare));
    if (ohms && *ohms > 0) {
        const WorstCase worst = WorstCaseWith(*ohms, series, question.spread);
        report.resistorVolts =
            "up to " + VoltsText(worst.highResistorVolts) + " across the " + OhmsText(*ohms) + " proposed";
        report.resistorWatts = "up to " + UnitText(worst.highResistorWatts, kWattsLadder);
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
    const WorstCaseQuestion::Typed typed = question.typed.value_or(WorstCaseQuestion::Typed{});
    return typed.amps > 0 && typed.ledVolts > 0 &&
           !(typed.supplyVolts - typed.ledVolts - question.spread.otherDropVolts > 0);
}

std::optional<double> CheckedOhms(std::optional<double> standardOhms, ESeries series,
                                  const WorstCaseQuestion &question)
{
    if (!LedAtOrAboveSource(question)) {
        return standardOhms;
    }
    const double wanted = question.typed.value_or(WorstCaseQuestion::Typed{}).amps;
    return DirectResistorOhms(series, question.spread,
                              BoundsFor(wanted, question.limitAmps, question.lowestShare))
        .value_or(0);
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
        report.checking += ", with every LED at exactly " + InputText(question.spread.ledLowVolts) +
                           " V (no spread between LEDs)";
    }
    report.ledModel = LedModelText(question.typed ? question.typed->ledVolts : 0, question.spread.led);
    const WorstCase worst = WorstCaseWith(*standardOhms, series, question.spread);
    report.currentRange = CurrentRangeOf(worst);
    report.mayNotLight = MayNotLightText(worst, question.spread);
    report.resistorVolts = "up to " + VoltsText(worst.highResistorVolts);
    report.resistorWatts = "up to " + UnitText(worst.highResistorWatts, kWattsLadder);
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
    text += "Supply: " + InputText(spread.supplyLowVolts) + "-" + InputText(spread.supplyHighVolts) + " V\n";
    text += "LED voltage: " + InputText(spread.ledLowVolts) + "-" + InputText(spread.ledHighVolts) + " V\n";
    text += "Other drop: " + InputText(spread.otherDropVolts) + " V\n";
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
