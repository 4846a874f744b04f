// Paints the chart in the widget's font and palette. The margins follow
// the font, so the chart reads alike at any scale. Smoothed only where it
// shows, the slanting edges and the lines: the fills and the grid are
// straight, and smoothing them at 200 % would cost most of a frame.
#include "pages/current_chart_painter.h"

#include <algorithm>
#include <iterator>

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include "advice/unit_text.h"
#include "pages/current_chart_styles.h"

namespace {

using chart_styles::BandStyle;
using chart_styles::FillOf;
using chart_styles::LinePen;
using chart_styles::SeriesPen;
using chart_styles::StripeOf;
using chart_styles::StrokeEdges;
using chart_styles::StyleOf;
using ledcalc::ChartBand;
using ledcalc::ChartLine;

constexpr int kGap = 6;

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

// The widest of an axis's tick texts, which the margin beside it makes room for.
int WidestTick(const ledcalc::ChartAxis &axis, const QFontMetrics &metrics)
{
    int widest = 0;
    for (const ledcalc::ChartTick &tick : axis.ticks) {
        widest = std::max(widest, metrics.horizontalAdvance(Text(tick.text)));
    }
    return widest;
}

} // namespace

QRectF CurrentChartPainter::PlotArea(const ledcalc::CurrentChart &chart, const QFontMetrics &metrics,
                                     const QRectF &whole)
{
    const double line = metrics.height();
    const double top = line * (static_cast<double>(LegendLines(chart))) + kGap;
    const double left = line * 1.4 + WidestTick(chart.amps, metrics) + kGap;
    const double bottom = line * 2 + kGap;
    double right = kGap + metrics.averageCharWidth();
    if (chart.right) {
        right = line * 1.4 + WidestTick(chart.right->axis, metrics) + kGap;
    }
    return whole.adjusted(left, top, -right, -bottom);
}

int CurrentChartPainter::LegendLines(const ledcalc::CurrentChart &chart)
{
    return static_cast<int>(chart.bands.size()) + (chart.right ? 1 : 0) + 1;
}

CurrentChartPainter::CurrentChartPainter(QPainter &painter, const ledcalc::CurrentChart &chart,
                                         const QWidget &widget)
    : painter_(painter), chart_(chart), font_(widget.font()), colours_(widget.palette()),
      ink_(colours_.color(QPalette::WindowText)), metrics_(widget.fontMetrics()), line_(metrics_.height()),
      width_(widget.width()), plot_(PlotArea(chart, metrics_, QRectF(widget.rect())))
{}

double CurrentChartPainter::XFor(double volts) const
{
    const double span = chart_.across.to - chart_.across.from;
    return plot_.left() + (volts - chart_.across.from) / span * plot_.width();
}

double CurrentChartPainter::YFor(double amps) const
{
    return YOn(chart_.amps, amps);
}

double CurrentChartPainter::YOn(const ledcalc::ChartAxis &axis, double value) const
{
    const double span = axis.to - axis.from;
    return plot_.bottom() - (value - axis.from) / span * plot_.height();
}

QPolygonF CurrentChartPainter::Polyline(const std::vector<ledcalc::ChartPoint> &points) const
{
    QPolygonF line;
    for (const ledcalc::ChartPoint &point : points) {
        line << QPointF(XFor(point.across), YFor(point.amps));
    }
    return line;
}

void CurrentChartPainter::Paint(std::optional<double> hoverVolts)
{
    if (chart_.bands.empty()) {
        return;
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setFont(font_);
    painter_.fillRect(plot_, colours_.color(QPalette::Base));
    Grid();
    Titles();
    if (chart_.right) {
        RightAxis();
    }

    painter_.save();
    painter_.setClipRect(plot_.toAlignedRect());
    if (chart_.showsRange) {
        Range();
    }
    Bands();
    painter_.setBrush(Qt::NoBrush);
    Lines();
    BandsThatAreLines();
    if (chart_.right) {
        Series();
    }
    if (hoverVolts) {
        Cursor(*hoverVolts);
    }
    painter_.restore();
    painter_.setPen(QPen(ink_, 1));
    painter_.drawRect(plot_);

    Legend(hoverVolts);
}

void CurrentChartPainter::Grid()
{
    QColor grid = ink_;
    grid.setAlpha(40);
    for (const ledcalc::ChartTick &tick : chart_.across.ticks) {
        const double x = XFor(tick.value);
        painter_.setPen(QPen(grid, 1));
        painter_.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
        painter_.setPen(ink_);
        painter_.drawText(QRectF(x - 40, plot_.bottom() + 2, 80, line_), Qt::AlignHCenter | Qt::AlignTop,
                          Text(tick.text));
    }
    for (const ledcalc::ChartTick &tick : chart_.amps.ticks) {
        const double y = YFor(tick.value);
        painter_.setPen(QPen(grid, 1));
        painter_.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
        painter_.setPen(ink_);
        painter_.drawText(QRectF(0, y - line_ / 2, plot_.left() - kGap / 2.0, line_),
                          Qt::AlignRight | Qt::AlignVCenter, Text(tick.text));
    }
}

void CurrentChartPainter::Titles()
{
    painter_.drawText(QRectF(plot_.left(), plot_.bottom() + line_, plot_.width(), line_), Qt::AlignHCenter,
                      Text(chart_.across.title));
    painter_.save();
    painter_.translate(0, plot_.center().y());
    painter_.rotate(-90);
    painter_.drawText(QRectF(-plot_.height() / 2, 0, plot_.height(), line_), Qt::AlignHCenter | Qt::AlignTop,
                      Text(chart_.amps.title));
    painter_.restore();
}

// The other quantity's ticks at the right, its title upright beyond.
void CurrentChartPainter::RightAxis()
{
    if (!chart_.right) {
        return;
    }
    const ledcalc::ChartAxis &axis = chart_.right->axis;
    for (const ledcalc::ChartTick &tick : axis.ticks) {
        const double y = YOn(axis, tick.value);
        painter_.drawText(QRectF(plot_.right() + kGap / 2.0, y - line_ / 2, width_, line_),
                          Qt::AlignLeft | Qt::AlignVCenter, Text(tick.text));
    }
    painter_.save();
    painter_.translate(width_, plot_.center().y());
    painter_.rotate(-90);
    painter_.drawText(QRectF(-plot_.height() / 2, -line_, plot_.height(), line_),
                      Qt::AlignHCenter | Qt::AlignBottom, Text(axis.title));
    painter_.restore();
}

// The chosen supply range: a stripe, or a line where it is one voltage.
void CurrentChartPainter::Range()
{
    const double rangeLeft = XFor(chart_.rangeLow);
    const double rangeRight = XFor(chart_.rangeHigh);
    painter_.fillRect(QRectF(rangeLeft, plot_.top(), std::max(rangeRight - rangeLeft, 2.0), plot_.height()),
                      StripeOf(ink_));
}

// The bands, the first on top; a band that is a line (one current over
// the hours) is drawn over the lines instead, which it may run along.
void CurrentChartPainter::Bands()
{
    for (std::size_t i = chart_.bands.size(); i-- > 0;) {
        const ChartBand &band = chart_.bands[i];
        if (band.slowest == band.fastest) {
            continue;
        }
        const BandStyle style = StyleOf(i, colours_);
        // Round the band: the fastest corner there, the slowest back.
        QPolygonF corners = Polyline(band.fastest);
        const QPolygonF back = Polyline(band.slowest);
        std::copy(back.rbegin(), back.rend(), std::back_inserter(corners));
        QPainterPath outline;
        outline.addPolygon(corners);
        outline.closeSubpath();
        painter_.fillPath(outline, QBrush(FillOf(style), style.fill));
        corners << corners.front();
        StrokeEdges(painter_, corners, QPen(style.colour, 2, style.outline));
    }
}

// Each line's label at its right end, above it; where that would cover
// another line's label, under it, or else left of the other.
void CurrentChartPainter::Lines()
{
    QList<QRectF> labels;
    const auto covers = [&labels](const QRectF &box) {
        return std::any_of(labels.begin(), labels.end(),
                           [&box](const QRectF &other) { return box.intersects(other); });
    };
    for (const ChartLine &limitLine : chart_.lines) {
        const double y = YFor(limitLine.amps);
        const QPen pen = LinePen(limitLine, colours_);
        painter_.setPen(pen);
        painter_.setRenderHint(QPainter::Antialiasing, true);
        painter_.drawLine(QPointF(plot_.left(), y), QPointF(plot_.right(), y));
        painter_.setRenderHint(QPainter::Antialiasing, false);
        const QString label = Text(limitLine.label);
        const double labelWidth = metrics_.horizontalAdvance(label) + kGap;
        QRectF box(plot_.right() - labelWidth - kGap, y - line_ - 1, labelWidth, line_);
        if (covers(box)) {
            box.moveTop(y + 1);
        }
        while (covers(box) && box.left() > plot_.left()) {
            box.moveRight(box.left() - kGap);
            box.moveTop(y - line_ - 1);
        }
        labels << box;
        painter_.fillRect(box, colours_.color(QPalette::Base));
        painter_.setPen(pen.color());
        painter_.drawText(box, Qt::AlignCenter, label);
    }
}

void CurrentChartPainter::BandsThatAreLines()
{
    for (std::size_t i = chart_.bands.size(); i-- > 0;) {
        const ChartBand &band = chart_.bands[i];
        if (band.slowest == band.fastest) {
            const BandStyle style = StyleOf(i, colours_);
            StrokeEdges(painter_, Polyline(band.fastest), QPen(style.colour, 2, style.outline));
        }
    }
}

void CurrentChartPainter::Series()
{
    if (!chart_.right) {
        return;
    }
    const ledcalc::ChartSeries &right = *chart_.right;
    QPolygonF values;
    for (const auto &value : right.values) {
        values << QPointF(XFor(value.across), YOn(right.axis, value.value));
    }
    painter_.setPen(SeriesPen(colours_));
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawPolyline(values);
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void CurrentChartPainter::Cursor(double volts)
{
    const double x = XFor(volts);
    painter_.setPen(QPen(ink_, 1, Qt::DashDotLine));
    painter_.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
}

// The legend above: a swatch drawn as its band is, then its name, and its
// currents at the voltage under the mouse; then the other quantity's line
// and the chosen range.
void CurrentChartPainter::Legend(std::optional<double> hoverVolts)
{
    double y = kGap / 2.0;
    for (std::size_t i = 0; i < chart_.bands.size(); ++i) {
        BandSwatch(i, y);
        LegendEntry(y, BandEntry(i, hoverVolts));
        y += line_;
    }
    if (chart_.right) {
        painter_.setPen(SeriesPen(colours_));
        painter_.drawLine(QPointF(plot_.left(), y + line_ / 2),
                          QPointF(plot_.left() + line_ * 1.6, y + line_ / 2));
        QString entry = Text(chart_.right->name);
        if (hoverVolts) {
            entry += QStringLiteral(": ") + Text(ledcalc::SeriesAt(*chart_.right, *hoverVolts));
        }
        LegendEntry(y, entry);
        y += line_;
    }
    RangeEntry(y, hoverVolts);
}

void CurrentChartPainter::BandSwatch(std::size_t band, double top)
{
    const BandStyle style = StyleOf(band, colours_);
    painter_.setPen(QPen(style.colour, 2, style.outline));
    painter_.setBrush(QBrush(FillOf(style), style.fill));
    painter_.drawRect(QRectF(plot_.left(), top + line_ * 0.2, line_ * 1.6, line_ * 0.6));
}

QString CurrentChartPainter::BandEntry(std::size_t band, std::optional<double> hoverVolts) const
{
    const ChartBand &drawn = chart_.bands[band];
    QString entry = Text(drawn.name) + (drawn.proposed ? tr(", proposed instead") : QString());
    if (hoverVolts) {
        const std::string currents = ledcalc::BandCurrentsAt(chart_, band, *hoverVolts);
        entry += QStringLiteral(": ") + (currents.empty() ? tr("not drawn here") : Text(currents));
    }
    return entry;
}

// The chosen range's swatch and name, and where the readings above are.
void CurrentChartPainter::RangeEntry(double top, std::optional<double> hoverVolts)
{
    QString last;
    if (chart_.showsRange) {
        painter_.setBrush(StripeOf(ink_));
        painter_.setPen(Qt::NoPen);
        painter_.drawRect(QRectF(plot_.left(), top + line_ * 0.1, line_ * 1.6, line_ * 0.8));
        last = tr("chosen supply range");
    }
    if (hoverVolts) {
        const QString at =
            tr("readings at %1 %2").arg(Text(ledcalc::SignificantText(*hoverVolts)), Text(chart_.acrossUnit));
        last = last.isEmpty() ? at : last + QStringLiteral("; ") + at;
    }
    LegendEntry(top, last);
}

// An entry's text beside its swatch, cut short where the plot's width ends.
void CurrentChartPainter::LegendEntry(double top, const QString &entry)
{
    const double room = plot_.width() - line_ * 2;
    painter_.setPen(ink_);
    painter_.drawText(QRectF(plot_.left() + line_ * 2, top, room, line_), Qt::AlignLeft | Qt::AlignVCenter,
                      metrics_.elidedText(entry, Qt::ElideRight, static_cast<int>(room)));
}
