// The chart's colours, patterns and line styles; a dark palette gets a
// lighter shade of each colour.
#include "pages/current_chart_styles.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

namespace {

// Judged from the window colour alone, on Qt's lightness scale of 0 to 255: a window of #202020
// has lightness 32 and counts as dark, one at exactly 128 as light.
bool IsDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

} // namespace

namespace chart_styles {

// Bands count from 0. Every index from 3 up falls through to the last style, so a fourth and a
// fifth band would look alike.
BandStyle StyleOf(std::size_t band, const QPalette &palette)
{
    const bool dark = IsDark(palette);
    switch (band) {
    case 0:
        // A solid fill covers every pixel, so its alpha is 90 of 255, about 35 %, and what was
        // painted beneath still shows; the hatched styles leave gaps and can take 200.
        return {palette.color(QPalette::Highlight), 90, Qt::SolidPattern, Qt::SolidLine};
    case 1:
        return {dark ? QColor(0xFF, 0xB3, 0x47) : QColor(0xB3, 0x5C, 0x00), 200, Qt::BDiagPattern,
                Qt::DashLine};
    case 2:
        return {dark ? QColor(0x6F, 0xD3, 0x8B) : QColor(0x1B, 0x7F, 0x3B), 200, Qt::FDiagPattern,
                Qt::DotLine};
    default:
        break;
    }
    return {dark ? QColor(0xC7, 0x9B, 0xFF) : QColor(0x7B, 0x3F, 0xA0), 200, Qt::DiagCrossPattern,
            Qt::DashDotLine};
}

QColor FillOf(const BandStyle &style)
{
    // The alpha goes on a copy, so that an outline drawn from style.colour is not made translucent
    // with the fill.
    QColor fill = style.colour;
    fill.setAlpha(style.fillAlpha);
    return fill;
}

QColor StripeOf(const QColor &ink)
{
    QColor stripe = ink;
    stripe.setAlpha(30);
    return stripe;
}

// Edges run between neighbouring points only: the last point is not joined to the first unless the
// caller repeats it, and fewer than two points draw nothing. Level and upright edges take whatever
// antialiasing the painter arrives with, so it should come in switched off.
void StrokeEdges(QPainter &painter, const QPolygonF &points, const QPen &pen)
{
    QPainterPath straight;
    QPainterPath slanting;
    for (qsizetype p = 1; p < points.size(); ++p) {
        const QPointF from = points.at(p - 1);
        const QPointF to = points.at(p);
        // Half a unit of slope still counts as straight: an edge from (10, 50) to (90, 50.3) is
        // level, one to (90, 51) slants.
        const bool level = std::abs(from.y() - to.y()) < 0.5 || std::abs(from.x() - to.x()) < 0.5;
        QPainterPath &edge = level ? straight : slanting;
        // Each edge starts with its own move, because the edge before it may have gone into the
        // other path; without it a line would be drawn across the gap.
        edge.moveTo(from);
        edge.lineTo(to);
    }
    painter.strokePath(straight, pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(slanting, pen);
    // Antialiasing is left off whatever it was before the call, so a caller that wants it
    // afterwards must set it again.
    painter.setRenderHint(QPainter::Antialiasing, false);
}

QPen SeriesPen(const QPalette &palette)
{
    return {IsDark(palette) ? QColor(0x5F, 0xD7, 0xD7) : QColor(0x00, 0x73, 0x73), 1.5, Qt::SolidLine};
}

QPen LinePen(const ledcalc::ChartLine &line, const QPalette &palette)
{
    const QColor ink = palette.color(QPalette::WindowText);
    switch (line.kind) {
    case ledcalc::ChartLineKind::Limit:
        return {IsDark(palette) ? QColor(0xFF, 0x70, 0x70) : QColor(0xC0, 0x10, 0x10), 2, Qt::DashLine};
    case ledcalc::ChartLineKind::LowestAcceptable:
        return {ink, 1.5, Qt::DotLine};
    case ledcalc::ChartLineKind::Wanted:
        break;
    }
    return {ink, 1.5, Qt::SolidLine};
}

} // namespace chart_styles
