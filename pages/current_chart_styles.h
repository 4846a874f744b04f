// How the chart tells its parts apart, by pattern and line style as well
// as colour, in the palette's own colours so that it reads in a dark palette
// too; and how a band's edges are stroked.
#pragma once

#include <cstddef>

#include <QColor>
#include <QPalette>
#include <QPen>
#include <QPolygonF>

#include "advice/current_chart.h"

class QPainter;

namespace chart_styles {

// How a band is drawn, told apart by fill pattern and outline as well as
// colour: the first (the part checked) in the palette's highlight, solid;
// the next (the part proposed instead, or another driver) in amber,
// hatched and dashed; then green, hatched the other way and dotted; then
// purple, cross-hatched and dash-dotted. Each colour has a lighter shade
// for a dark palette.
struct BandStyle {
    QColor colour;
    int fillAlpha = 0;
    Qt::BrushStyle fill = Qt::SolidPattern;
    Qt::PenStyle outline = Qt::SolidLine;
};

BandStyle StyleOf(std::size_t band, const QPalette &palette);

// A band's fill: its colour, as translucent as its style says.
QColor FillOf(const BandStyle &style);

// The chosen supply range's stripe, in the plot and in the legend alike.
QColor StripeOf(const QColor &ink);

// A band's edges: the level and upright ones drawn as they are, only the
// slanting ones smoothed. A regulator's band runs level for most of its
// length, and a smoothed dashed outline would cost most of a frame at 200 %.
void StrokeEdges(QPainter &painter, const QPolygonF &points, const QPen &pen);

// The other quantity's line: teal, solid and thin, unlike every band.
QPen SeriesPen(const QPalette &palette);

// The wanted current solid, the limit red and dashed, the lowest acceptable
// current dotted.
QPen LinePen(const ledcalc::ChartLine &line, const QPalette &palette);

} // namespace chart_styles
