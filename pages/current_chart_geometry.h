// Where a current chart's content falls in its plot: the quantity across
// (volts or hours) and the current, or the other quantity, up, mapped to
// pixels; and the shapes the painter draws inside the plot, which a line's
// label keeps clear of.
#pragma once

#include <vector>

#include <QLineF>
#include <QPolygonF>
#include <QRectF>

#include "advice/current_chart.h"

class ChartGeometry {
public:
    // The chart must outlive the geometry.
    ChartGeometry(const ledcalc::CurrentChart &chart, const QRectF &plot) : chart_(chart), plot_(plot) {}

    [[nodiscard]] const QRectF &Plot() const { return plot_; }
    [[nodiscard]] double X(double across) const;
    [[nodiscard]] double Y(double amps) const;
    [[nodiscard]] double YOn(const ledcalc::ChartAxis &axis, double value) const;
    [[nodiscard]] QPolygonF Polyline(const std::vector<ledcalc::ChartPoint> &points) const;

    // A band round its area: along its fastest corner, back along its
    // slowest, closed.
    [[nodiscard]] QPolygonF Outline(const ledcalc::ChartBand &band) const;

    // The other quantity's values on its own axis; empty where there is none.
    [[nodiscard]] QPolygonF SeriesLine() const;

    // A line of the chart (the wanted current, the limit), across the plot.
    [[nodiscard]] QLineF Across(const ledcalc::ChartLine &line) const;

private:
    const ledcalc::CurrentChart &chart_;
    QRectF plot_;
};

// What the painter draws in the plot, in pixels: the areas of the bands,
// their outlines their edges; and the lines, each a polyline: the bands
// that are lines (one current over the hours), the other quantity's, and
// the chart's lines across.
struct DrawnShapes {
    std::vector<QPolygonF> areas;
    std::vector<QPolygonF> lines;
};

[[nodiscard]] DrawnShapes ShapesOf(const ledcalc::CurrentChart &chart, const ChartGeometry &geometry);

// A band that is a line: one current at each point across.
[[nodiscard]] bool IsLine(const ledcalc::ChartBand &band);
