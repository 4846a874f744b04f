// A chart's content as JSON: what the desktop's painter draws, in the
// chart's own quantities, and the readouts a pointer or the arrow keys
// step through, written by the same words as the desktop's.
#include <array>
#include <cstdio>

#include "advice/spoken_text.h"
#include "calc/number_text.h"
#include "web/page_json.h"

namespace ledcalc::web {
namespace {

// How many places along the axis across have a readout.
constexpr int kReadoutSteps = 30;

// A coordinate to six significant digits, far finer than any screen draws:
// the last bits of the models' doubles differ between C libraries (the
// native build's and WebAssembly's exp and pow), and every digit more makes
// a report longer to write and to read.
double Drawn(double value)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6g", value);
    return ReadNumber(text.data());
}

Json AxisContent(const ChartAxis &axis)
{
    Json ticks = Json::array();
    for (const ChartTick &tick : axis.ticks) {
        ticks.push_back(Json{{"value", Drawn(tick.value)}, {"text", tick.text}});
    }
    return Json{{"from", Drawn(axis.from)},
                {"to", Drawn(axis.to)},
                {"title", axis.title},
                {"ticks", std::move(ticks)}};
}

Json Points(const std::vector<ChartPoint> &points)
{
    Json list = Json::array();
    for (const ChartPoint &point : points) {
        list.push_back(Json::array({Drawn(point.across), Drawn(point.amps)}));
    }
    return list;
}

const char *LineKindName(ChartLineKind kind)
{
    switch (kind) {
    case ChartLineKind::Wanted:
        return "wanted";
    case ChartLineKind::Limit:
        return "limit";
    case ChartLineKind::LowestAcceptable:
        return "lowest";
    }
    return "wanted";
}

Json RightContent(const ChartSeries &series)
{
    Json values = Json::array();
    for (const ChartSeries::Value &value : series.values) {
        values.push_back(Json::array({Drawn(value.across), Drawn(value.value)}));
    }
    return Json{{"name", series.name},
                {"unit", series.unit},
                {"values", std::move(values)},
                {"axis", AxisContent(series.axis)}};
}

// "At 12.3 V: ...", with the other quantity where there is one, as the
// desktop's readout says it.
Json Readouts(const CurrentChart &chart)
{
    Json readouts = Json::array();
    for (int step = 0; step <= kReadoutSteps; ++step) {
        const double across =
            chart.across.from + (chart.across.to - chart.across.from) * step / kReadoutSteps;
        std::string text = CurrentsAt(chart, across);
        if (chart.right) {
            const std::string other = SeriesAt(*chart.right, across);
            if (!other.empty()) {
                text += "; " + chart.right->name + ": " + other;
            }
        }
        readouts.push_back(Json{{"at", Drawn(across)}, {"shown", text}, {"spoken", SpokenText(text)}});
    }
    return readouts;
}

} // namespace

Json ChartContent(const CurrentChart &chart)
{
    if (chart.bands.empty()) {
        return nullptr;
    }
    Json bands = Json::array();
    for (const ChartBand &band : chart.bands) {
        bands.push_back(Json{{"name", band.name},
                             {"slowest", Points(band.slowest)},
                             {"fastest", Points(band.fastest)},
                             {"proposed", band.proposed}});
    }
    Json lines = Json::array();
    for (const ChartLine &line : chart.lines) {
        lines.push_back(
            Json{{"kind", LineKindName(line.kind)}, {"amps", Drawn(line.amps)}, {"label", line.label}});
    }
    Json content{{"across", AxisContent(chart.across)},
                 {"acrossUnit", chart.acrossUnit},
                 {"amps", AxisContent(chart.amps)},
                 {"range", chart.showsRange ? Json::array({Drawn(chart.rangeLow), Drawn(chart.rangeHigh)})
                                            : Json(nullptr)},
                 {"bands", std::move(bands)},
                 {"lines", std::move(lines)},
                 {"right", chart.right ? RightContent(*chart.right) : Json(nullptr)},
                 {"description", Spoken(chart.description)},
                 {"readouts", Readouts(chart)}};
    return content;
}

} // namespace ledcalc::web
