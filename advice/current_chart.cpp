// The chart's content. The axes reach a little beyond what they show and
// end on round ticks; the bands are computed at the same supply voltages as
// the worst case itself, so that their ends are the report's figures.
#include "advice/current_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "advice/interpolation.h"
#include "advice/parts_text.h"
#include "advice/printed_number.h"
#include "advice/unit_text.h"
#include "advice/worst_case_text.h"

namespace ledcalc {
namespace {

// How far the supply axis reaches beyond the chosen range on each side: a
// share of the range, and at least a share of its top or a tenth of a volt.
constexpr double kRangeShareBeyond = 0.15;
constexpr double kTopShareBeyond = 0.05;
constexpr double kLeastVoltsBeyond = 0.1;
// Room above the highest current, so that the top line is not on the frame.
constexpr double kHeadroom = 1.08;
constexpr int kTargetTicks = 5;

// 1, 2 or 5 times a power of ten, about a fifth of the span.
double RoundStep(double span)
{
    // Callers pass a span above 0, since the logarithm has no finite value otherwise. Rounding the
    // raw step up means that at most five steps fit in the span itself. A span of 4.84 gives raw
    // 0.968, power 0.1 and scaled 9.68, so the step is 10 x 0.1 = 1.
    const double raw = span / kTargetTicks;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double scaled = raw / power;
    const double nice = scaled <= 1 ? 1 : scaled <= 2 ? 2 : scaled <= 5 ? 5 : 10;
    return nice * power;
}

std::string TickText(double value, int decimals)
{
    std::string text = FixedDigits(value, decimals);
    return text == "-0" ? "0" : text;
}

} // namespace

std::optional<ChartAxis> RoundAxis(double low, double high, double scale, std::string title)
{
    // The rounding is done in the shown unit, because a step that is round in amps need not be
    // round in mA. The ends and the tick values are divided by the scale again, and only the tick
    // texts stay in the shown unit.
    double from = low * scale;
    double to = high * scale;
    if (!std::isfinite(from) || !std::isfinite(to) || !(to > from)) {
        return std::nullopt;
    }
    const double step = RoundStep(to - from);
    // The small slack keeps an end that is already on a tick where it is: a quotient of
    // 5.0000000001 from rounding errors must end the axis at 5 steps, not 6.
    const double first = std::floor(from / step + 1e-9);
    const double last = std::ceil(to / step - 1e-9);
    // This has to come before the cast to int below, as it also limits the number of ticks the
    // loop makes.
    if (!std::isfinite(step) || !(step > 0) || last - first > 4 * kTargetTicks) {
        return std::nullopt;
    }
    // As many decimals as the step needs: 0.5 gives 1, 0.02 gives 2, and 1 or more gives none. The
    // slack guards a power of ten such as 0.001, whose logarithm may come out a hair under -3 and
    // would then ask for a fourth decimal.
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step) + 1e-9)));
    ChartAxis axis;
    axis.title = std::move(title);
    axis.from = first * step / scale;
    axis.to = last * step / scale;
    if (!std::isfinite(axis.from) || !std::isfinite(axis.to)) { // rounded up past the largest double
        return std::nullopt;
    }
    const int steps = static_cast<int>(last - first);
    for (int k = 0; k <= steps; ++k) {
        // Each tick is computed from its whole number of steps, so that rounding errors do not add
        // up along the axis.
        const double value = (first + k) * step;
        axis.ticks.push_back({value / scale, TickText(value, decimals)});
    }
    return axis;
}

namespace {

std::optional<ChartAxis> VoltsAxis(double lowVolts, double highVolts)
{
    // A supply of 11-14.4 V gives 0.51, 0.72 and 0.1, so the axis must cover 10.28-15.12 V and is
    // rounded to 10-16 V. For a single supply voltage the first share is 0, and the other two
    // still give the axis a width.
    const double beyond = std::max(
        {kRangeShareBeyond * (highVolts - lowVolts), kTopShareBeyond * highVolts, kLeastVoltsBeyond});
    return RoundAxis(std::max(0.0, lowVolts - beyond), highVolts + beyond, 1, "Supply voltage (V)");
}

// Points across the axis: the LED's curve bends the band, so it is drawn
// through this many points, and through the range's ends and the knees of
// a fixed LED voltage exactly.
constexpr int kBandSteps = 48;

// The current of a corner at a supply voltage, between its points.
double AmpsAt(const std::vector<ChartPoint> &points, double volts)
{
    return Interpolate(
        std::span<const ChartPoint>(points), volts, [](const ChartPoint &p) { return p.across; },
        [](const ChartPoint &p) { return p.amps; });
}

// "470 Ω (E12): from 17.0 mA at 11 V to 20.8 mA at 14.4 V".
std::string BandInWords(const ChartBand &band, double lowVolts, double highVolts)
{
    const double low = AmpsAt(band.slowest, lowVolts);
    const double high = AmpsAt(band.fastest, highVolts);
    const RangeTexts texts = UnitRangeParts(low, high, kAmpsLadder);
    std::string text = band.name + (band.proposed ? ", proposed instead: " : ": ");
    if (lowVolts == highVolts) {
        return text + UnitRangeText(low, high, kAmpsLadder) + " at " +
               TypedVoltsOrRangeText(lowVolts, highVolts);
    }
    std::string lowText = texts.low + " " + texts.unit;
    std::string highText = texts.high + " " + texts.unit;
    if (low > 0 && high > 0 && (low * 1000 < high || high * 1000 < low)) {
        // A thousandfold apart, each end in its own unit, as the report says them.
        lowText = UnitText(low, kAmpsLadder);
        highText = UnitText(high, kAmpsLadder);
    }
    return text + "from " + lowText + " at " + TypedVoltsText(lowVolts) + " to " + highText + " at " +
           TypedVoltsText(highVolts);
}

// The current axis and the words, once the bands and lines are in.
CurrentChart Finish(CurrentChart chart)
{
    double top = 0;
    for (const ChartBand &band : chart.bands) {
        for (const ChartPoint &point : band.fastest) {
            top = std::max(top, point.amps);
        }
    }
    for (const ChartLine &line : chart.lines) {
        top = std::max(top, line.amps);
    }
    const std::optional<AmpsScale> amps = CurrentAxis(top);
    if (!amps) {
        return {};
    }
    chart.amps = amps->axis;
    chart.description =
        "LED current over a supply of " + TypedVoltsOrRangeText(chart.rangeLow, chart.rangeHigh) + ". ";
    for (const ChartBand &band : chart.bands) {
        chart.description += BandInWords(band, chart.rangeLow, chart.rangeHigh) + ". ";
    }
    std::string lines;
    for (const ChartLine &line : chart.lines) {
        lines += (lines.empty() ? "Lines: " : ", ") + line.label;
    }
    chart.description += lines.empty() ? std::string() : lines + ".";
    if (!chart.description.empty() && chart.description.back() == ' ') {
        chart.description.pop_back();
    }
    return chart;
}

} // namespace

std::optional<AmpsScale> CurrentAxis(double topAmps)
{
    // The units are tried from the largest down, and nA remains for a top below 1 µA, zero
    // included.
    double scale = 1e9;
    std::string unit = "nA";
    for (const auto &[unitScale, name] : {std::pair{1.0, "A"}, {1e3, "mA"}, {1e6, "\u00B5A"}}) {
        if (topAmps * unitScale >= 1) {
            scale = unitScale;
            unit = name;
            break;
        }
    }
    // The unit follows the top before the headroom is added: 950 mA stays in mA although its axis
    // ends at 1500. A top of 0 gets an axis of 1 nA, because RoundAxis refuses one without length.
    std::optional<ChartAxis> axis =
        RoundAxis(0, topAmps > 0 ? topAmps * kHeadroom : 1 / scale, scale, "LED current (" + unit + ")");
    if (!axis) {
        return std::nullopt;
    }
    return AmpsScale{*std::move(axis), scale};
}

std::vector<ChartLine> CurrentLines(double wantedAmps, double limitAmps, double lowestShare)
{
    std::vector<ChartLine> lines;
    if (wantedAmps > 0) {
        lines.push_back({ChartLineKind::Wanted, wantedAmps, "wanted " + AmpsText(wantedAmps)});
    }
    if (limitAmps > 0) {
        lines.push_back({ChartLineKind::Limit, limitAmps, "limit " + AmpsText(limitAmps)});
    }
    if (wantedAmps > 0 && lowestShare > 0) {
        // With a share of 0.8, a wanted 20 mA puts this line at 16 mA.
        const double lowest = lowestShare * wantedAmps;
        lines.push_back({ChartLineKind::LowestAcceptable, lowest, "lowest acceptable " + AmpsText(lowest)});
    }
    return lines;
}

std::optional<ChartAxis> SupplyAxis(const DesignSpread &spread)
{
    return VoltsAxis(spread.supplyLowVolts, spread.supplyHighVolts);
}

CurrentChart ChartOf(const DesignSpread &spread, const ChartAxis &across, std::vector<ChartBand> bands,
                     double wantedAmps, double limitAmps, double lowestShare)
{
    CurrentChart chart;
    chart.across = across;
    chart.rangeLow = spread.supplyLowVolts;
    chart.rangeHigh = spread.supplyHighVolts;
    chart.bands = std::move(bands);
    chart.lines = CurrentLines(wantedAmps, limitAmps, lowestShare);
    // The range, bands and lines must be in place by now: Finish scales the current axis to the
    // bands and lines, and words all three.
    return Finish(std::move(chart));
}

ChartBand BandOf(std::string name, double standardOhms, ESeries series, const DesignSpread &spread,
                 const ChartAxis &volts)
{
    const double tolerance = Tolerance(series);
    std::vector<double> at{spread.supplyLowVolts, spread.supplyHighVolts,
                           spread.ledHighVolts + OtherDropAt(spread, true),
                           spread.ledLowVolts + OtherDropAt(spread, false)};
    for (int step = 0; step <= kBandSteps; ++step) {
        at.push_back(volts.from + (volts.to - volts.from) * step / kBandSteps);
    }
    std::erase_if(at, [&volts](double v) { return std::isnan(v) || v < volts.from || v > volts.to; });
    std::sort(at.begin(), at.end());
    at.erase(std::unique(at.begin(), at.end()), at.end());
    ChartBand band;
    band.name = std::move(name);
    for (const double v : at) {
        // As the worst case computes its corners, to the last bit.
        band.slowest.push_back({v, SpreadAmpsAt(spread, v, standardOhms * (1 + tolerance), true)});
        band.fastest.push_back({v, SpreadAmpsAt(spread, v, standardOhms * (1 - tolerance), false)});
    }
    return band;
}

std::string BandCurrentsAt(const CurrentChart &chart, std::size_t band, double volts)
{
    if (band >= chart.bands.size()) {
        return {};
    }
    const ChartBand &drawn = chart.bands[band];
    // The mouse's voltage may pass an end by a rounding.
    const double slack = 1e-9 * (chart.across.to - chart.across.from);
    // A voltage within the slack passes, and AmpsAt then gives the current at the band's end.
    if (drawn.fastest.empty() || volts > drawn.fastest.back().across + slack ||
        volts < drawn.fastest.front().across - slack) {
        return {};
    }
    const double slowest = AmpsAt(drawn.slowest, volts);
    const double fastest = AmpsAt(drawn.fastest, volts);
    return slowest == fastest ? AmpsText(slowest) : UnitRangeText(slowest, fastest, kAmpsLadder);
}

std::string SeriesAt(const ChartSeries &series, double across)
{
    const std::vector<ChartSeries::Value> &values = series.values;
    if (values.empty() || across < values.front().across || across > values.back().across) {
        return {};
    }
    const double value = Interpolate(
        std::span<const ChartSeries::Value>(values), across,
        [](const ChartSeries::Value &v) { return v.across; },
        [](const ChartSeries::Value &v) { return v.value; });
    return SignificantText(value) + " " + series.unit;
}

std::string CurrentsAt(const CurrentChart &chart, double volts)
{
    if (chart.bands.empty()) {
        return {};
    }
    std::string text;
    for (std::size_t band = 0; band < chart.bands.size(); ++band) {
        const std::string currents = BandCurrentsAt(chart, band, volts);
        // Bands that end before this point are left out, and the separator depends on the text so
        // far, not on the index, so a skipped first band leaves no stray semicolon.
        if (!currents.empty()) {
            text += (text.empty() ? "" : "; ") + chart.bands[band].name + " " + currents;
        }
    }
    return "At " + SignificantText(volts) + " " + chart.acrossUnit + ": " +
           (text.empty() ? std::string("nothing drawn") : text);
}

} // namespace ledcalc
