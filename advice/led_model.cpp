// The LED model's figures and the loop's solver. The figures are typical
// ones per family, read off the forward-current against forward-voltage
// figures of common datasheets (5 mm and 3 mm indicator LEDs rated at
// 20 mA, 1 W LEDs at 350 mA); docs/worst-case.md names them.
#include "advice/led_model.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace ledcalc {
namespace {

const std::array<LedFamilyFigures, 4> kFamilies{{
    {"AlInGaP (red to yellow)", 0.05, 0.12},
    {"InGaN (blue, white, true green)", 0.10, 0.10},
    {"infrared", 0.065, 0.11},
    {"ultraviolet", 0.10, 0.15},
}};

// Family bounds on one LED's voltage at its rated current.
constexpr double kInfraredBelowVolts = 1.7;
constexpr double kAlInGaPBelowVolts = 2.6;
constexpr double kInGaNUpToVolts = 3.6;

// exp() of more than this is beyond the largest double, of less than the
// other under the smallest.
const double kLargestLog = std::log(std::numeric_limits<double>::max());
constexpr double kSmallestLog = -800;

double Exp(double u)
{
    return u >= kLargestLog ? std::numeric_limits<double>::max() : std::exp(u);
}

// Where the curve is a straight line (no logarithmic part), or the loop has
// no resistance at all, the root has a closed form.
double StraightLoopAmps(double openVolts, double loopOhms, double ratedVolts, const LedCurve &curve)
{
    const double ohms = loopOhms + curve.seriesOhms;
    const double left = openVolts - ratedVolts + curve.seriesOhms * curve.ratedAmps;
    if (!(left > 0)) {
        return 0;
    }
    if (!(ohms > 0)) {
        return std::numeric_limits<double>::max();
    }
    return std::min(left / ohms, std::numeric_limits<double>::max());
}

// The loop's equation in u = ln I, h(u) = c - a u - B e^u, which falls
// with u.
struct LoopEquation {
    double a = 0;    // the curve's logarithmic volts
    double ohms = 0; // B: the loop's resistance and the LED's own
    double c = 0;
    double operator()(double u) const { return c - a * u - ohms * Exp(u); }
};

// Newton's steps from the top of the bracket low-high around the root, kept
// within the bracket, which halves where a step would leave it; where B e^u
// rules, Newton's step in u would crawl a unit at a time, so the step is
// taken in I there.
LoopSolution Newton(const LoopEquation &h, double low, double high)
{
    const double a = h.a;
    const double ohms = h.ohms;
    const double c = h.c;
    double u = high;
    int step = 0;
    while (step < kMostLoopSteps) {
        ++step;
        const double value = h(u);
        if (value == 0) {
            break;
        }
        (value > 0 ? low : high) = u;
        const double current = Exp(u);
        double next = u + value / (a + ohms * current);
        if (ohms * current > a) {
            // Where the resistance rules, a step in I itself lands near
            // (c - a ln I) / B at once.
            const double amps = (a + c - a * u) / (a / current + ohms);
            next = amps > 0 ? std::log(amps) : low;
        }
        const double tolerance = 1e-15 * std::max(1.0, std::abs(u));
        if (std::abs(next - u) <= tolerance) {
            break; // settled, to the last bits
        }
        const bool within = next > low && next < high; // false for a step that is not a number
        if (!within) {
            next = low + (high - low) / 2;
        }
        u = next;
        if (!(high - low > tolerance)) {
            break;
        }
    }
    return {Exp(u), step};
}

} // namespace

const LedFamilyFigures &FiguresOf(LedFamily family)
{
    return kFamilies.at(static_cast<std::size_t>(family));
}

LedFamily FamilyOf(double oneLedVolts)
{
    if (oneLedVolts < kInfraredBelowVolts) {
        return LedFamily::Infrared;
    }
    if (oneLedVolts < kAlInGaPBelowVolts) {
        return LedFamily::AlInGaP;
    }
    return oneLedVolts <= kInGaNUpToVolts ? LedFamily::InGaN : LedFamily::Ultraviolet;
}

LedCurve TypicalCurve(double oneLedVolts, double ratedAmps)
{
    // Beyond a picoampere to a kiloampere no LED is rated: such a typed
    // current keeps the plain fixed voltage, and the solver's figures clear
    // of the doubles' subnormal range.
    constexpr double kLeastRatedAmps = 1e-12;
    constexpr double kMostRatedAmps = 1e3;
    if (!(oneLedVolts > 0) || !std::isfinite(oneLedVolts) || !(ratedAmps >= kLeastRatedAmps) ||
        !(ratedAmps <= kMostRatedAmps)) {
        return {};
    }
    const LedFamilyFigures &figures = FiguresOf(FamilyOf(oneLedVolts));
    return {ratedAmps, figures.logVolts, figures.seriesVolts / ratedAmps};
}

LedCurve InSeries(const LedCurve &one, double leds)
{
    return {one.ratedAmps, leds * one.logVolts, leds * one.seriesOhms};
}

double LedVoltsAt(double ratedVolts, const LedCurve &curve, double amps)
{
    // With no current the curve's logarithm has no value: the rated voltage
    // stands for it.
    if (!(curve.ratedAmps > 0) || !(amps > 0)) {
        return ratedVolts;
    }
    const double logPart = curve.logVolts > 0 ? curve.logVolts * std::log(amps / curve.ratedAmps) : 0;
    return ratedVolts + logPart + curve.seriesOhms * (amps - curve.ratedAmps);
}

double LoopAmps(double openVolts, double loopOhms, double ratedVolts, const LedCurve &curve)
{
    return SolveLoop(openVolts, loopOhms, ratedVolts, curve).amps;
}

LoopSolution SolveLoop(double openVolts, double loopOhms, double ratedVolts, const LedCurve &curve)
{
    if (!(curve.ratedAmps > 0) || !(curve.logVolts > 0)) {
        return {StraightLoopAmps(openVolts, loopOhms, ratedVolts, curve), 0};
    }
    // In u = ln I the loop asks h(u) = c - a u - B e^u = 0: first a bracket
    // around the root, then Newton's steps within it.
    const double a = curve.logVolts;
    const double ohms = std::max(0.0, loopOhms) + curve.seriesOhms;
    const double left = openVolts - ratedVolts + curve.seriesOhms * curve.ratedAmps;
    const double c = left + a * std::log(curve.ratedAmps);
    const LoopEquation h{a, ohms, c};
    // Without the resistance the root is c / a; with it, no more than
    // where the resistance alone takes what the log part leaves.
    double high = c / a;
    if (ohms > 0) {
        high = std::min(high, std::log(std::max(curve.ratedAmps, left / ohms)));
    }
    if (std::isnan(high)) {
        return {0, 0};
    }
    if (high >= kLargestLog && h(kLargestLog) > 0) {
        return {std::numeric_limits<double>::max(), 0}; // beyond the largest double
    }
    high = std::min(high, kLargestLog);
    if (!(h(high) < 0)) {
        return {Exp(high), 0}; // the bound is the root, to the last bits
    }
    double low = kSmallestLog;
    if (!(h(low) > 0)) {
        return {0, 0}; // under the smallest double
    }
    return Newton(h, low, high);
}

} // namespace ledcalc
