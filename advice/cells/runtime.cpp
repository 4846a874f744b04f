// The discharge: the cells' state is the share of their capacity used,
// which a current uses the faster the less the cells give at it (an
// alkaline cell gives less of its capacity to a heavy drain). Each step
// uses a small share, at the current of its middle, and takes as long as
// that share of the capacity at that current lasts.
#include "advice/cells/runtime.h"

#include <algorithm>
#include <cmath>

namespace ledcalc {
namespace {

constexpr int kSteps = 400;
// A headroom of 0 is taken as this, so that the current has a slope.
constexpr double kLeastHeadroom = 0.01;
constexpr double kMilliampHoursPerAmpHour = 1000;

struct Draw {
    double ledAmps = 0;
    double cellAmps = 0;
    double cellVolts = 0; // at the terminals
};

// A linear part passes the LED current: its set current where the cells
// leave its headroom across it, else in proportion to what is left.
Draw LinearDraw(double openVolts, double cellOhms, double ledsVolts, double setAmps, double headroomVolts)
{
    const double left = openVolts - ledsVolts;
    Draw draw;
    if (left > 0) {
        const double headroom = std::max(headroomVolts, kLeastHeadroom);
        // The share in the form that stays finite for any set current:
        // set * left / (headroom + set * cellOhms).
        draw.ledAmps =
            left - setAmps * cellOhms >= headroom ? setAmps : left / (headroom / setAmps + cellOhms);
    }
    draw.cellAmps = draw.ledAmps;
    draw.cellVolts = openVolts - draw.cellAmps * cellOhms;
    return draw;
}

// What the cells give when a share of their capacity is used.
Draw DrawAt(const RuntimeQuestion &question, const RuntimeLoad &load, double share)
{
    const CellKind &kind = KindOf(question.cell);
    const double openVolts = question.count * CellVolts(kind, share);
    const double cellOhms = question.count * CellOhms(kind, share);
    const double ledsVolts = question.ledVolts + question.otherDropVolts;
    Draw draw;
    switch (load.kind) {
    case DriverKind::Resistor:
        draw.ledAmps = std::max(0.0, openVolts - ledsVolts) / (load.ohms + cellOhms);
        draw.cellAmps = draw.ledAmps;
        draw.cellVolts = openVolts - draw.cellAmps * cellOhms;
        return draw;
    case DriverKind::Switching:
        break;
    default:
        return LinearDraw(openVolts, cellOhms, ledsVolts, load.setAmps, load.headroomVolts);
    }
    // A step-down driver short of its headroom passes the current through.
    if (load.topology == Topology::StepDown &&
        openVolts - load.setAmps * cellOhms - ledsVolts < load.headroomVolts) {
        return LinearDraw(openVolts, cellOhms, ledsVolts, load.setAmps, load.headroomVolts);
    }
    // Otherwise it takes the power the LEDs need, over its efficiency, at
    // whatever current the cells' voltage asks: r I^2 - V I + P = 0.
    const double watts = ledsVolts * load.setAmps / kSwitchingEfficiency;
    const double discriminant = openVolts * openVolts - 4 * cellOhms * watts;
    if (!(openVolts > 0) || discriminant < 0) {
        draw.cellVolts = openVolts;
        return draw; // the cells cannot give that power: the driver stops
    }
    draw.ledAmps = load.setAmps;
    // The smaller root, in the form that keeps its digits when the power is
    // small beside what the cells could give.
    draw.cellAmps = 2 * watts / (openVolts + std::sqrt(discriminant));
    draw.cellVolts = openVolts - draw.cellAmps * cellOhms;
    return draw;
}

bool AllFinite(const RuntimeQuestion &question, const RuntimeLoad &load)
{
    for (const double value :
         {question.capacityMilliampHours, question.ledVolts, question.otherDropVolts, question.wantedAmps,
          question.lowestShare, load.ohms, load.setAmps, load.headroomVolts}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    return true;
}

} // namespace

RuntimeLoad LoadOf(const DriverDesign &design)
{
    return {design.kind, design.topology, design.setOhms, design.setAmps, design.figures.headroomVolts};
}

bool CanRun(const RuntimeQuestion &question, const RuntimeLoad &load)
{
    const bool draws = load.kind == DriverKind::Resistor ? load.ohms > 0 : load.setAmps > 0;
    return AllFinite(question, load) && question.count >= 1 &&
           question.count <= KindOf(question.cell).mostInSeries && question.capacityMilliampHours > 0 &&
           question.ledVolts > 0 && question.otherDropVolts >= 0 && question.wantedAmps > 0 &&
           question.lowestShare >= 0 && load.headroomVolts >= 0 && draws;
}

Runtime RunDown(const RuntimeQuestion &question, const RuntimeLoad &load)
{
    Runtime runtime;
    if (!CanRun(question, load)) {
        return runtime;
    }
    const CellKind &kind = KindOf(question.cell);
    const double scale = question.capacityMilliampHours / TypicalCapacity(kind);
    const double lowest = question.lowestShare * question.wantedAmps;
    const double dark = kDarkShare * question.wantedAmps;
    const Draw first = DrawAt(question, load, 0);
    runtime.firstCellAmps = first.cellAmps;
    runtime.points.push_back({0, first.ledAmps, first.cellVolts});
    runtime.dimFromStart = first.ledAmps < lowest * (1 - kBinaryNoise);
    std::optional<double> dimAt = runtime.dimFromStart ? std::optional(0.0) : std::nullopt;
    double hours = 0;
    for (int step = 0; step < kSteps; ++step) {
        const double share = (step + 0.5) / kSteps;
        const Draw middle = DrawAt(question, load, share);
        if (!(middle.ledAmps >= dark) || !(middle.cellAmps > 0)) {
            runtime.endsDark = true;
            break;
        }
        const double milliampHours = scale * CapacityAt(kind, middle.cellAmps) / kSteps;
        const double stepHours = milliampHours / (middle.cellAmps * kMilliampHoursPerAmpHour);
        if (!std::isfinite(hours + stepHours)) {
            return {}; // a current too small for any span of hours to hold
        }
        hours += stepHours;
        runtime.chargeMilliampHours += milliampHours;
        const Draw end = DrawAt(question, load, (step + 1.0) / kSteps);
        const RuntimePoint &before = runtime.points.back();
        if (!dimAt && end.ledAmps < lowest * (1 - kBinaryNoise)) {
            // Where the current crossed the lowest acceptable one, between
            // the step's ends.
            const double fall = before.ledAmps - end.ledAmps;
            const double part = fall > 0 ? (before.ledAmps - lowest) / fall : 0;
            dimAt = before.hours + std::clamp(part, 0.0, 1.0) * (hours - before.hours);
        }
        runtime.points.push_back({hours, end.ledAmps, end.cellVolts});
    }
    runtime.endHours = hours;
    runtime.brightHours = dimAt.value_or(hours);
    return runtime;
}

double PlainEstimateHours(const RuntimeQuestion &question)
{
    return question.capacityMilliampHours / (question.wantedAmps * kMilliampHoursPerAmpHour);
}

} // namespace ledcalc
