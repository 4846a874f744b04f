// The Pulsed page's lines about the circuit: how it is driven, its peak and
// average current, the LED's voltage at the peak, the resistor sized there
// and its currents over the corners, its rating, the common line, the LED's
// pulse rating and the scan's rates.
#include "advice/pulsed/pulsed_words.h"

#include <array>
#include <cmath>
#include <string_view>

#include "advice/parts_text.h"
#include "advice/unit_text.h"
#include "advice/worst_case_text.h"
#include "advice/worst_case_words.h"

namespace ledcalc::pulsed_words {

namespace {

constexpr std::array<std::string_view, 4> kSecondUnits{"ns", "\u00B5s", "ms", "s"};
constexpr std::array<std::string_view, 3> kHertzUnits{"Hz", "kHz", "MHz"};
constexpr UnitLadder kSecondsLadder{kSecondUnits, 3, 2};
constexpr UnitLadder kHertzLadder{kHertzUnits, 0, 0};

std::string Count(int count)
{
    return std::to_string(count);
}

std::string Plural(int count, const std::string &one, const std::string &many)
{
    return Count(count) + " " + (count == 1 ? one : many);
}

// Where the first drop of the resistor's sum lies.
std::string DropWhere(const PulsedQuestion &question, const PulsedDesign &design)
{
    if (question.mode == DriveMode::Charlieplexed) {
        return " in the two pins";
    }
    if (question.mode == DriveMode::Multiplexed) {
        return " in the segment's part";
    }
    return design.segmentSwitch ? " in the transistor" : " in the pin";
}

} // namespace

std::string SecondsText(double seconds)
{
    return UnitText(seconds, kSecondsLadder);
}

std::string HertzText(double hertz)
{
    return UnitText(hertz, kHertzLadder);
}

std::string CircuitLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    const std::string share = SignificantPercentText(design.duty);
    const bool switched = design.segmentSwitch && design.segmentSwitch->proposed;
    const std::string through = switched ? " through the transistor below" : "";
    switch (question.mode) {
    case DriveMode::Steady:
        return "One LED, lit all the time, driven by " + PartPhrase(question.segmentPart) + through + ".";
    case DriveMode::Pwm:
        return "One LED dimmed by PWM at " + share + " and " + HertzText(question.pwmHertz) + ": pulses of " +
               SecondsText(design.pulseSeconds) + ", driven by " + PartPhrase(question.segmentPart) +
               through + ".";
    case DriveMode::Multiplexed:
        return Plural(question.digits, "digit", "digits") + " of " +
               Plural(question.segments, "segment", "segments") + " multiplexed: " + Count(design.leds) +
               " LEDs; each digit lit in turn for " + SecondsText(question.digitSeconds) + ", " + share +
               " of the time; the segments driven by " + PartPhrase(question.segmentPart) +
               ", each digit's common line by " + PartPhrase(question.commonPart) +
               (design.commonSwitch && design.commonSwitch->proposed ? " through the transistor below" : "") +
               ".";
    case DriveMode::Charlieplexed:
        break;
    }
    return Count(question.pins) + " pins charlieplexed: " + Count(question.pins) + " \u00D7 " +
           Count(question.pins - 1) + " = " + Count(design.leds) + " LEDs, one lit at a time for " +
           SecondsText(question.digitSeconds) + ", " + share +
           " of the time. Each LED's current runs out of one pin, through that pin's resistor, the LED "
           "and the other pin's resistor, into the second pin: two resistors and two pins' drops.";
}

std::string PeakLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    const std::string peak = AmpsText(design.peakAmps);
    switch (question.mode) {
    case DriveMode::Steady:
        return peak + ", all the time.";
    case DriveMode::Pwm:
        return peak + " while it is on, as the resistor sets it whatever the duty.";
    case DriveMode::Multiplexed:
    case DriveMode::Charlieplexed:
        break;
    }
    return peak + " in each LED while it is lit: the brightness of " + AmpsText(question.brightnessAmps) +
           " over its share of the time, " + SignificantPercentText(design.duty) + ".";
}

std::string AverageLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    const std::string average = AmpsText(design.averageAmps);
    const std::string bright = ": about as bright as a steady LED at " + average +
                               ", as an LED's brightness follows its average current";
    if (question.mode == DriveMode::Pwm) {
        return average + " at " + SignificantPercentText(design.duty) + bright + ".";
    }
    return average + bright + ".";
}

std::string LedVoltsLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    const std::string at = VoltsText(design.ledPeakVolts) + " at " + AmpsText(design.peakAmps);
    if (PulsedLedCurve(question).ratedAmps <= 0) {
        return at + ": the typed voltage, taken as fixed under Worst case.";
    }
    return at + ": the typed " + TypedVoltsText(typed.ledVolts) + " at " + AmpsText(typed.amps) +
           ", followed along the LED's curve.";
}

std::string ResistorLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    const bool charlieplexed = question.mode == DriveMode::Charlieplexed;
    std::string sum = "(" + TypedVoltsText(typed.supplyVolts) + " \u2212 " + VoltsText(design.ledPeakVolts) +
                      " LED \u2212 " +
                      VoltsText(charlieplexed ? 2 * design.segmentDropVolts : design.segmentDropVolts) +
                      DropWhere(question, design);
    if (design.commonDropVolts > 0) {
        sum += " \u2212 " + VoltsText(design.commonDropVolts) + " in the common line's part";
    }
    sum += ") \u00F7 " +
           (charlieplexed ? "(2 \u00D7 " + AmpsText(design.peakAmps) + ")" : AmpsText(design.peakAmps));
    if (SourceOhmsAt(question.worst.spread, typed.supplyVolts) > 0) {
        sum += ", less the source's own resistance";
    }
    if (!design.standardOhms) {
        return sum + " leaves no resistor: at the peak the LED and the parts take all of the supply.";
    }
    const std::string each = charlieplexed                             ? " on each pin"
                             : question.mode == DriveMode::Multiplexed ? " on each segment's line"
                                                                       : "";
    return sum + " = " + OhmsText(design.exactOhms) + ": " + PartText(*design.standardOhms, question.series) +
           each + ".";
}

std::string RangeLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    if (!design.standardOhms) {
        return {};
    }
    const DesignSpread &corners = design.corners;
    std::string text = worst_report::CurrentRangeOf(design.worst) + " at the peak over the supply " +
                       TypedVoltsOrRangeText(corners.supplyLowVolts, corners.supplyHighVolts) + ", the LED " +
                       TypedVoltsOrRangeText(corners.ledLowVolts, corners.ledHighVolts) + ", the resistor " +
                       ToleranceText(question.series) +
                       " and the parts' drops from their most to their typical; it must stay " +
                       "within the LED's " + AmpsText(design.bounds.capAmps) + " and at least " +
                       SignificantPercentText(question.worst.lowestShare) + " of the peak, " +
                       AmpsText(design.bounds.lowestAmps);
    const std::string faults = BoundsFaults(design.check, design.worst.lowAmps, design.worst.highAmps,
                                            design.bounds, corners, design.peakAmps);
    return text + (faults.empty() ? ": it does." : ": it is " + faults + ".");
}

std::string RatingLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    if (!design.standardOhms) {
        return {};
    }
    const std::string watts = "up to " + ScaledWattsText(design.averageWatts) + " on average in each";
    const std::string chip =
        design.chip ? ", or a " + std::string(design.chip->name) + " chip" : std::string();
    if (!design.ratingWatts) {
        // Beyond any double, the power is only said to be too much.
        return std::isfinite(design.averageWatts)
                   ? watts + ": more than a 10 W resistor takes with the 2x margin."
                   : "more than a 10 W resistor takes with the 2x margin.";
    }
    return watts + ": " + LeadedRatingText(*design.ratingWatts) + chip + " with the 2x margin at " +
           CelsiusText(question.worst.ambientCelsius) + ".";
}

std::string CommonLineLine(const PulsedDesign &design)
{
    if (design.lineLeds < 2) {
        return {};
    }
    return AmpsText(design.lineLeds * design.peakAmps) + " in each digit's line with all " +
           Count(design.lineLeds) + " segments lit, up to " + AmpsText(design.lineAmps) +
           " at the highest corner.";
}

std::string PulseRatingLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    const PulseRating &rating = question.rating;
    const std::string ratedFor = AmpsText(rating.peakAmps) + " for pulses up to " +
                                 SecondsText(rating.widthSeconds) + " at up to " +
                                 SignificantPercentText(rating.dutyShare);
    std::string text;
    if (question.mode == DriveMode::Steady) {
        text = "steady, so its steady " + AmpsText(rating.steadyAmps) + " holds";
    } else if (design.withinPulseRating) {
        text = "pulses of " + SecondsText(design.pulseSeconds) + " at " +
               SignificantPercentText(design.duty) + " are within its " + ratedFor + ", so up to " +
               AmpsText(design.allowedPeakAmps) + " holds";
    } else {
        text = "pulses of " + SecondsText(design.pulseSeconds) + " at " +
               SignificantPercentText(design.duty) + " are longer or more often than its " + ratedFor +
               ", so its steady " + AmpsText(rating.steadyAmps) + " holds";
    }
    const double high = design.standardOhms ? design.worst.highAmps : design.peakAmps;
    const bool over = high > design.allowedPeakAmps * (1 + kBinaryNoise);
    return text + (over ? ": the peak, up to " + AmpsText(high) + ", is over it." : ": the peak keeps it.");
}

std::string RefreshLine(const PulsedQuestion &question, const PulsedDesign &design)
{
    if (question.mode == DriveMode::Steady) {
        return {};
    }
    const bool flickers = design.refreshHertz < kLeastFlickerFreeHertz;
    const std::string verdict = flickers
                                    ? ": under the 100 Hz below which it flickers; scan faster"
                                    : ": over the 100 Hz below which it flickers (a camera may need more)";
    if (question.mode == DriveMode::Pwm) {
        return HertzText(design.refreshHertz) + verdict + ".";
    }
    const std::string each = question.mode == DriveMode::Multiplexed ? "digit" : "LED";
    return (question.mode == DriveMode::Multiplexed ? "a " : "an ") + each + " every " +
           SecondsText(question.digitSeconds) + " (" + HertzText(design.scanHertz) + "), the whole display " +
           HertzText(design.refreshHertz) + verdict + ". Equal time for each " + each +
           " keeps them equally bright.";
}

} // namespace ledcalc::pulsed_words
