// The discharge: the cells' state is the share of their capacity used,
// which a current uses the faster the less the cells give at it (an
// alkaline cell gives less of its capacity to a heavy drain). The hours are
// the integral over that share of the capacity at the current over the
// current. Near the end that integrand grows steeply, as the current falls
// towards dark, so each step is integrated by Simpson's rule, halved where
// it bends, and the step where the LED goes dark ends exactly there: a step
// there can hold more hours than many before it.
#include "advice/cells/runtime.h"

#include <algorithm>
#include <cmath>

#include "advice/question_check.h"

namespace ledcalc {
namespace {

// A headroom of 0 is taken as this, so that the current has a slope.
constexpr double kLeastHeadroom = 0.01;
constexpr double kMilliampHoursPerAmpHour = 1000;
// Halvings of a step that bends: at most 2^6 pieces, so bounded work.
constexpr int kMostHalvings = 6;
// A step's halves agree to this share of its hours: none halved further.
constexpr double kStepTolerance = 1e-6;
// Halvings that find where a step crosses dark or dim: far finer than a step.
constexpr int kCrossingHalvings = 48;

struct Draw {
    double ledAmps = 0;
    double cellAmps = 0;
    double cellVolts = 0; // at the terminals
};

// The cells' open-circuit voltage and resistance, all in series.
struct Cells {
    double openVolts = 0;
    double ohms = 0;
};

Draw Drawn(const Cells &cells, double ledAmps, double cellAmps)
{
    return {ledAmps, cellAmps, cells.openVolts - cellAmps * cells.ohms};
}

// The LEDs' current through a resistance besides the cells' own.
double LoopCurrent(const RuntimeQuestion &question, const Cells &cells, double ohms)
{
    return LoopAmps(cells.openVolts - question.otherDropVolts, ohms + cells.ohms, question.ledVolts,
                    question.led);
}

// A linear part passes its set current where the cells leave it its
// headroom; short of that it acts as a resistor of headroom over the set
// current.
Draw LinearDraw(const RuntimeQuestion &question, const Cells &cells, double setAmps, double headroomVolts)
{
    const double headroom = std::max(headroomVolts, kLeastHeadroom);
    const double amps = std::min(setAmps, LoopCurrent(question, cells, headroom / setAmps));
    return Drawn(cells, amps, amps);
}

// A switching driver takes the power the LEDs need at its set current, over
// its efficiency, at whatever current the cells' voltage asks:
// r I^2 - V I + P = 0.
Draw SwitchingDraw(const RuntimeQuestion &question, const RuntimeLoad &load, const Cells &cells)
{
    const double ledsVolts =
        LedVoltsAt(question.ledVolts, question.led, load.setAmps) + question.otherDropVolts;
    // A step-down driver short of its headroom passes the current through.
    if (load.topology == Topology::StepDown &&
        cells.openVolts - load.setAmps * cells.ohms - ledsVolts < load.headroomVolts) {
        return LinearDraw(question, cells, load.setAmps, load.headroomVolts);
    }
    const double watts =
        ledsVolts * load.setAmps / kSwitchingEfficiency + cells.openVolts * kSwitchingQuiescentAmps;
    const double discriminant = cells.openVolts * cells.openVolts - 4 * cells.ohms * watts;
    if (!(cells.openVolts > 0) || !(discriminant >= 0)) {
        return Drawn(cells, 0, 0); // the cells cannot give that power: the driver stops
    }
    // The smaller root, in the form that keeps its digits when the power is
    // small beside what the cells could give.
    return Drawn(cells, load.setAmps, 2 * watts / (cells.openVolts + std::sqrt(discriminant)));
}

// What the cells give when a share of their capacity is used.
Draw DrawAt(const RuntimeQuestion &question, const RuntimeLoad &load, double share)
{
    const CellKind &kind = KindOf(question.cell);
    const Cells cells{question.count * CellVolts(kind, share), question.count * CellOhms(kind, share)};
    switch (load.kind) {
    case DriverKind::Resistor: {
        const double amps = LoopCurrent(question, cells, load.ohms);
        return Drawn(cells, amps, amps);
    }
    case DriverKind::Switching:
        return SwitchingDraw(question, load, cells);
    default:
        return LinearDraw(question, cells, load.setAmps, load.headroomVolts);
    }
}

// The hours and the charge a unit share of the capacity lasts at a point.
struct Flow {
    double hours = 0;
    double milliampHours = 0;
};

Flow operator+(const Flow &a, const Flow &b)
{
    return {a.hours + b.hours, a.milliampHours + b.milliampHours};
}

struct Sample {
    double share = 0;
    Draw draw;
    bool lit = false; // the LED above dark, the cells giving something
    Flow rate;        // per unit share; none where not lit
};

struct Run {
    const RuntimeQuestion &question;
    const RuntimeLoad &load;
    double scale = 1; // the capacity over the table's
    double darkAmps = 0;
    double lowestAmps = 0; // still bright enough, less a bit of binary noise

    [[nodiscard]] bool Bright(const Sample &sample) const { return sample.draw.ledAmps >= lowestAmps; }

    [[nodiscard]] Sample At(double share) const
    {
        Sample sample{share, DrawAt(question, load, share)};
        sample.lit = sample.draw.ledAmps >= darkAmps && sample.draw.cellAmps > 0;
        if (sample.lit) {
            const double amps = sample.draw.cellAmps;
            const double milliampHours = scale * CapacityAt(KindOf(question.cell), amps);
            sample.rate = {milliampHours / (amps * kMilliampHoursPerAmpHour), milliampHours};
        }
        return sample;
    }
};

Flow Simpson(const Sample &a, const Sample &middle, const Sample &b)
{
    const double sixth = (b.share - a.share) / 6;
    return {sixth * (a.rate.hours + 4 * middle.rate.hours + b.rate.hours),
            sixth * (a.rate.milliampHours + 4 * middle.rate.milliampHours + b.rate.milliampHours)};
}

// Simpson's rule, halved while the halves disagree with the whole.
Flow Integrated(const Run &run, const Sample &a, const Sample &middle, const Sample &b, const Flow &whole,
                int halvings)
{
    const Sample left = run.At((a.share + middle.share) / 2);
    const Sample right = run.At((middle.share + b.share) / 2);
    const Flow leftFlow = Simpson(a, left, middle);
    const Flow rightFlow = Simpson(middle, right, b);
    const Flow halves = leftFlow + rightFlow;
    if (halvings == 0 || !(std::abs(halves.hours - whole.hours) > kStepTolerance * halves.hours)) {
        return halves;
    }
    return Integrated(run, a, left, middle, leftFlow, halvings - 1) +
           Integrated(run, middle, right, b, rightFlow, halvings - 1);
}

Flow StepFlow(const Run &run, const Sample &a, const Sample &b)
{
    const Sample middle = run.At((a.share + b.share) / 2);
    return Integrated(run, a, middle, b, Simpson(a, middle, b), kMostHalvings);
}

// The last point of a step that still keeps a condition its start keeps
// and its end does not.
template <typename Keeps> Sample LastKeeping(const Run &run, Sample keeps, Sample fails, Keeps condition)
{
    for (int halving = 0; halving < kCrossingHalvings; ++halving) {
        const double share = (keeps.share + fails.share) / 2;
        if (share <= keeps.share || share >= fails.share) {
            break;
        }
        const Sample middle = run.At(share);
        (condition(middle) ? keeps : fails) = middle;
    }
    return keeps;
}

struct Progress {
    Runtime runtime;
    std::optional<double> dimAt; // when the current fell under the lowest acceptable
    Sample before;               // where the last step ended
};

// One step of the run-down, to a share or to where the LED goes dark within
// it; false where the hours outgrow any number.
bool Advance(const Run &run, double share, Progress &progress)
{
    Runtime &runtime = progress.runtime;
    const Sample &before = progress.before;
    Sample end = run.At(share);
    if (!end.lit) {
        runtime.endsDark = true;
        end = LastKeeping(run, before, end, [](const Sample &sample) { return sample.lit; });
    }
    const auto bright = [&run](const Sample &sample) { return run.Bright(sample); };
    if (!progress.dimAt && !bright(end)) {
        progress.dimAt =
            runtime.endHours + StepFlow(run, before, LastKeeping(run, before, end, bright)).hours;
    }
    const Flow flow = StepFlow(run, before, end);
    if (!std::isfinite(runtime.endHours + flow.hours) || !std::isfinite(flow.milliampHours)) {
        return false;
    }
    runtime.endHours += flow.hours;
    runtime.chargeMilliampHours += flow.milliampHours;
    runtime.points.push_back({runtime.endHours, end.draw.ledAmps, end.draw.cellVolts});
    progress.before = end;
    return true;
}

bool Finite(const LedCurve &curve)
{
    return AllFinite({curve.ratedAmps, curve.logVolts, curve.seriesOhms});
}

} // namespace

RuntimeLoad LoadOf(const DriverDesign &design)
{
    return {design.kind, design.topology, design.setOhms, design.setAmps, design.figures.headroomVolts};
}

bool CanRun(const RuntimeQuestion &question, const RuntimeLoad &load)
{
    const bool draws = load.kind == DriverKind::Resistor ? load.ohms >= 0 : load.setAmps > 0;
    return AllFinite({question.capacityMilliampHours, question.ledVolts, question.otherDropVolts,
                      question.wantedAmps, question.lowestShare, load.ohms, load.setAmps,
                      load.headroomVolts}) &&
           question.count >= 1 && question.count <= KindOf(question.cell).mostInSeries &&
           question.capacityMilliampHours > 0 && question.ledVolts > 0 && question.otherDropVolts >= 0 &&
           question.wantedAmps > 0 && question.lowestShare >= 0 && load.headroomVolts >= 0 && draws;
}

Runtime RunDown(const RuntimeQuestion &question, const RuntimeLoad &load, int steps)
{
    if (!CanRun(question, load)) {
        return {};
    }
    RuntimeQuestion asked = question;
    if (!Finite(asked.led)) {
        asked.led = {}; // a curve through a current too small for its figures: its voltage taken as fixed
    }
    const Run run{asked, load, question.capacityMilliampHours / TypicalCapacity(KindOf(question.cell)),
                  kDarkShare * question.wantedAmps,
                  question.lowestShare * question.wantedAmps * (1 - kBinaryNoise)};
    Progress progress{{}, std::nullopt, run.At(0)};
    Runtime &runtime = progress.runtime;
    runtime.firstCellAmps = progress.before.draw.cellAmps;
    runtime.points.push_back({0, progress.before.draw.ledAmps, progress.before.draw.cellVolts});
    runtime.dimFromStart = !run.Bright(progress.before);
    if (runtime.dimFromStart) {
        progress.dimAt = 0.0;
    }
    runtime.endsDark = !progress.before.lit;
    steps = std::max(steps, 1);
    for (int step = 0; step < steps && !runtime.endsDark; ++step) {
        if (!Advance(run, static_cast<double>(step + 1) / steps, progress)) {
            return {}; // a current too small for any span of hours to hold
        }
    }
    runtime.brightHours = std::min(progress.dimAt.value_or(runtime.endHours), runtime.endHours);
    return runtime;
}

double PlainEstimateHours(const RuntimeQuestion &question)
{
    return question.capacityMilliampHours / (question.wantedAmps * kMilliampHoursPerAmpHour);
}

} // namespace ledcalc
