// Worst-case texts, written with the same unit helpers as the rest of the
// advice so that every figure reads alike.
#include "advice/worst_case_text.h"

#include <array>
#include <charconv>
#include <cmath>

#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc {
namespace {

std::string CelsiusText(double celsius)
{
    return InputText(celsius) + " \u00B0C";
}

bool AllFinite(const WorstCaseQuestion &question)
{
    const DesignSpread &spread = question.spread;
    for (const double value :
         {spread.supplyLowVolts, spread.supplyHighVolts, spread.ledLowVolts, spread.ledHighVolts,
          spread.otherDropVolts, question.limitAmps, question.ambientCelsius,
          question.typed.value_or(WorstCaseQuestion::Typed{}).supplyVolts,
          question.typed.value_or(WorstCaseQuestion::Typed{}).ledVolts,
          question.typed.value_or(WorstCaseQuestion::Typed{}).amps}) {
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
    return {};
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

// Without a limit the range is only set against the wanted current:
// "17.0-20.8 mA, from 15 % under to 4 % over the wanted 20 mA".
std::string AgainstWanted(const WorstCase &worst, double wantedAmps)
{
    const std::string wanted = " the wanted " + AmpsText(wantedAmps);
    const std::string low = Deviation(worst.lowAmps, wantedAmps);
    const std::string high = Deviation(worst.highAmps, wantedAmps);
    const bool bothUnder = worst.highAmps < wantedAmps;
    const bool bothOver = worst.lowAmps >= wantedAmps;
    std::string span;
    if (bothUnder || bothOver) {
        // Both ends on one side: "from 30 % to 10 % under".
        span = "from " + PercentText(std::abs(worst.lowAmps / wantedAmps - 1)) + " to " + high;
    } else {
        span = "from " + low + " to " + high;
    }
    return CurrentRangeOf(worst) + ", " + span + wanted;
}

std::string VerdictText(double standardOhms, ESeries series, const WorstCaseQuestion &question,
                        const WorstCase &worst)
{
    if (question.limitAmps == 0) {
        const std::string holds = OhmsText(standardOhms) + " (" + SeriesName(series) + ") holds";
        const double wanted = question.typed ? question.typed->amps : 0;
        return wanted > 0 ? AgainstWanted(worst, wanted) + "; " + holds : holds;
    }
    const std::string limit = AmpsText(question.limitAmps);
    if (worst.highAmps <= question.limitAmps * (1 + kBinaryNoise)) {
        return "within the " + limit + " limit";
    }
    const std::string over = "over the " + limit + " limit";
    const std::optional<double> safe = SafeStandardOhms(series, question.spread, question.limitAmps);
    if (!safe) {
        return over + "; no " + SeriesName(series) + " value up to 10 M\u03A9 keeps within it";
    }
    return over + "; use " + OhmsText(*safe) + ", giving " +
           CurrentRangeOf(WorstCaseWith(*safe, series, question.spread));
}

// A typed value within its range, allowing for the boxes' six decimals.
bool Within(double typed, double low, double high)
{
    constexpr double kBoxStep = 1e-6;
    return typed >= low - kBoxStep / 2 && typed <= high + kBoxStep / 2;
}

} // namespace

std::string RatingLine(const WorstCase &worst, double ambientCelsius)
{
    const std::string at = " at " + CelsiusText(ambientCelsius);
    const double derating = PowerDerating(ambientCelsius);
    const std::string margin =
        derating < 1 ? "2x margin, derated to " + PercentText(derating) + at : "2x margin" + at;
    if (const auto rating = RatingWithMargin(worst.highResistorWatts, ambientCelsius)) {
        return RatingText(*rating) + " (" + margin + ")";
    }
    return "none up to 10 W (" + margin + ")";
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
    std::string text;
    if (!Within(typedSupplyVolts, spread.supplyLowVolts, spread.supplyHighVolts)) {
        text = "The typed source voltage, " + InputText(typedSupplyVolts) +
               " V, lies outside the supply range " + InputText(spread.supplyLowVolts) + "-" +
               InputText(spread.supplyHighVolts) + " V";
    }
    if (!Within(typedLedVolts, spread.ledLowVolts, spread.ledHighVolts)) {
        text += (text.empty() ? "The typed LED voltage, " : ", and the typed LED voltage, ") +
                InputText(typedLedVolts) + " V, outside the LED range " + InputText(spread.ledLowVolts) +
                "-" + InputText(spread.ledHighVolts) + " V";
    }
    if (text.empty()) {
        return text;
    }
    return text + ": type it again within the range, or choose \"As typed\" under Worst case.";
}

std::string RangeChoiceText(std::string_view name, double lowVolts, double highVolts)
{
    return std::string(name) + " (" + InputText(lowVolts) + "-" + InputText(highVolts) + " V)";
}

WorstCaseReport ReportWorstCase(std::optional<double> standardOhms, ESeries series,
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
    const WorstCase worst = WorstCaseWith(*standardOhms, series, question.spread);
    report.currentRange = CurrentRangeOf(worst);
    if (worst.mayNotLight) {
        report.mayNotLight = "May not light: at the lowest supply and highest LED voltage nothing is left "
                             "for the resistor.";
    }
    report.resistorVolts = "up to " + VoltsText(worst.highResistorVolts);
    report.resistorWatts = "up to " + UnitText(worst.highResistorWatts, kWattsLadder);
    report.verdict = VerdictText(*standardOhms, series, question, worst);
    report.rating = RatingLine(worst, question.ambientCelsius);
    report.chip = ChipLine(worst, question.ambientCelsius);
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
    if (!report.problem.empty() || !report.mismatch.empty()) {
        return text + report.problem + report.mismatch + "\n";
    }
    text += report.checking + "\n";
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
