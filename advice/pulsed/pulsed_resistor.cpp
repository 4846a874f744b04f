// Each LED line's resistor. Charlieplexed, an LED's loop runs through two
// pins and two resistors, so the loop holds twice the resistor. Where the
// value at or above the exact one leaves the currents' bounds, the nearest
// value that keeps them is taken, as the worst-case page proposes. The
// lowest corner takes the parts at their most drop, the highest at their
// typical: where a datasheet guarantees only the most, both are that.
#include <algorithm>
#include <vector>

#include "advice/pulsed/pulsed_steps.h"

namespace ledcalc {

namespace {

// The drops in one LED's loop: the fixed part, and the resistance that
// grows it, typical or at the parts' most.
struct LoopDrops {
    double restVolts = 0;
    double typicalOhms = 0;
    double mostOhms = 0;
};

LoopDrops DropsOf(const PulsedQuestion &question, const DrivePartFigures &segment,
                  const std::optional<DrivePartFigures> &common, int lineLeds)
{
    LoopDrops drops{segment.restVolts, DropOhms(segment, false), DropOhms(segment, true)};
    if (question.mode == DriveMode::Charlieplexed) {
        return {2 * drops.restVolts, 2 * drops.typicalOhms, 2 * drops.mostOhms};
    }
    if (common) {
        // Every LED of the line lit shares the common part's drop.
        drops.restVolts += common->restVolts;
        drops.typicalOhms += lineLeds * DropOhms(*common, false);
        drops.mostOhms += lineLeds * DropOhms(*common, true);
    }
    return drops;
}

// The share of the time one resistor carries its LED's current: a segment's
// serves that segment of every digit, a charlieplexed pin's 2 (N - 1) of
// the N (N - 1) LEDs.
double ResistorShare(const PulsedQuestion &question, double duty)
{
    switch (question.mode) {
    case DriveMode::Pwm:
        return duty;
    case DriveMode::Charlieplexed:
        return 2.0 / question.pins;
    case DriveMode::Steady:
    case DriveMode::Multiplexed:
        break;
    }
    return 1;
}

// The currents at the corners through the loop's resistors (resistors x
// ohms, at either end of their tolerance) and the parts' drops in series
// with them: at their most at the lowest corner, typical at the highest.
WorstCase CornersOf(double ohms, int resistors, ESeries series, const DesignSpread &corners,
                    const LoopDrops &drops)
{
    const double loop = resistors * ohms;
    const double tolerance = Tolerance(series);
    WorstCase worst;
    worst.lowAmps =
        SpreadAmpsAt(corners, corners.supplyLowVolts, loop * (1 + tolerance) + drops.mostOhms, true);
    const double highOhms = loop * (1 - tolerance);
    worst.highAmps = SpreadAmpsAt(corners, corners.supplyHighVolts, highOhms + drops.typicalOhms, false);
    worst.highResistorVolts = worst.highAmps * highOhms;
    worst.highResistorWatts = worst.highResistorVolts * worst.highAmps;
    worst.mayNotLight = IsDark(corners, worst.lowAmps);
    return worst;
}

// The standard value to buy: the one at or above, or where it leaves the
// bounds the nearest one on the side that keeps them.
double HoldingValue(double atOrAbove, int resistors, ESeries series, const DesignSpread &corners,
                    const LoopDrops &drops, const CurrentBounds &bounds, BoundsCheck check)
{
    const std::vector<double> values = StandardValues(series);
    const auto holds = [&](double value) {
        return CheckBounds(CornersOf(value, resistors, series, corners, drops), bounds).Holds();
    };
    if (check.over) {
        for (const double value : values) {
            if (value > atOrAbove && holds(value)) {
                return value;
            }
        }
    } else if (check.dim) {
        const auto below = std::find_if(values.rbegin(), values.rend(),
                                        [&](double value) { return value < atOrAbove && holds(value); });
        if (below != values.rend()) {
            return *below;
        }
    }
    return atOrAbove;
}

} // namespace

void SizeResistor(const PulsedQuestion &question, const DrivePartFigures &segment,
                  const std::optional<DrivePartFigures> &common, PulsedDesign &design)
{
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    const DesignSpread &spread = question.worst.spread;
    const double peak = design.peakAmps;
    const LoopDrops drops = DropsOf(question, segment, common, design.lineLeds);
    const int resistors = question.mode == DriveMode::Charlieplexed ? 2 : 1;
    const LedCurve led = PulsedLedCurve(question);
    design.ledPeakVolts = LedVoltsAt(typed.ledVolts, led, peak);
    design.segmentDropVolts = DropAt(segment, peak, false);
    design.commonDropVolts = common ? DropAt(*common, design.lineLeds * peak, false) : 0;
    const double loopOhms = (typed.supplyVolts - design.ledPeakVolts - drops.restVolts) / peak -
                            drops.typicalOhms - SourceOhmsAt(spread, typed.supplyVolts);
    design.exactOhms = loopOhms / resistors;
    design.bounds = BoundsFor(peak, design.allowedPeakAmps, question.worst.lowestShare);
    const std::vector<double> values = StandardValues(question.series);
    const auto atOrAbove = std::find_if(values.begin(), values.end(), [&](double value) {
        return value >= design.exactOhms * (1 - kBinaryNoise);
    });
    if (!(design.exactOhms > 0) || atOrAbove == values.end()) {
        return;
    }

    // The corners: the LED on the curve of its size, the parts' fixed drop in
    // place of the worst case's other drop.
    DesignSpread corners = spread;
    corners.led = led;
    corners.otherDropVolts = drops.restVolts;
    corners.otherDropLowVolts.reset();
    design.corners = corners;
    const BoundsCheck first =
        CheckBounds(CornersOf(*atOrAbove, resistors, question.series, corners, drops), design.bounds);
    const double chosen =
        HoldingValue(*atOrAbove, resistors, question.series, corners, drops, design.bounds, first);
    design.standardOhms = chosen;
    design.worst = CornersOf(chosen, resistors, question.series, corners, drops);
    design.check = CheckBounds(design.worst, design.bounds);

    const double volts = design.worst.highResistorVolts / resistors;
    design.averageWatts = design.worst.highResistorWatts / resistors * ResistorShare(question, design.duty);
    design.ratingWatts = RatingWithMargin(design.averageWatts, question.worst.ambientCelsius);
    design.chip = ChipFor(design.averageWatts, volts, question.worst.ambientCelsius);
}

} // namespace ledcalc
