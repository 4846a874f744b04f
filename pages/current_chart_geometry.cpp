// The chart's values mapped to the plot's pixels, and the shapes drawn there.
#include "pages/current_chart_geometry.h"

#include <algorithm>
#include <iterator>

double ChartGeometry::X(double across) const
{
    const double span = chart_.across.to - chart_.across.from;
    return plot_.left() + (across - chart_.across.from) / span * plot_.width();
}

double ChartGeometry::Y(double amps) const
{
    return YOn(chart_.amps, amps);
}

double ChartGeometry::YOn(const ledcalc::ChartAxis &axis, double value) const
{
    const double span = axis.to - axis.from;
    return plot_.bottom() - (value - axis.from) / span * plot_.height();
}

QPolygonF ChartGeometry::Polyline(const std::vector<ledcalc::ChartPoint> &points) const
{
    QPolygonF line;
    for (const ledcalc::ChartPoint &point : points) {
        line << QPointF(X(point.across), Y(point.amps));
    }
    return line;
}

QPolygonF ChartGeometry::Outline(const ledcalc::ChartBand &band) const
{
    QPolygonF corners = Polyline(band.fastest);
    const QPolygonF back = Polyline(band.slowest);
    std::copy(back.rbegin(), back.rend(), std::back_inserter(corners));
    if (!corners.isEmpty()) {
        corners << corners.front();
    }
    return corners;
}

QPolygonF ChartGeometry::SeriesLine() const
{
    QPolygonF values;
    if (chart_.right) {
        for (const auto &value : chart_.right->values) {
            values << QPointF(X(value.across), YOn(chart_.right->axis, value.value));
        }
    }
    return values;
}

QLineF ChartGeometry::Across(const ledcalc::ChartLine &line) const
{
    const double y = Y(line.amps);
    return {plot_.left(), y, plot_.right(), y};
}

bool IsLine(const ledcalc::ChartBand &band)
{
    return band.slowest == band.fastest;
}

DrawnShapes ShapesOf(const ledcalc::CurrentChart &chart, const ChartGeometry &geometry)
{
    DrawnShapes shapes;
    for (const ledcalc::ChartBand &band : chart.bands) {
        if (IsLine(band)) {
            shapes.lines.push_back(geometry.Polyline(band.fastest));
        } else {
            shapes.areas.push_back(geometry.Outline(band));
        }
    }
    if (chart.right) {
        shapes.lines.push_back(geometry.SeriesLine());
    }
    for (const ledcalc::ChartLine &line : chart.lines) {
        const QLineF across = geometry.Across(line);
        shapes.lines.push_back(QPolygonF{across.p1(), across.p2()});
    }
    return shapes;
}
