// Paints the chart in the widget's font and palette. The margins follow
// the font, so the chart reads alike at any scale. Smoothed only where it
// shows, the slanting edges and the lines: the fills and the grid are
// straight, and smoothing them at 200 % would cost most of a frame.
#include "pages/current_chart_painter.h"

#include <algorithm>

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

namespace {

// The plot within the margins the axes need, before any label takes room.
QRectF PlotWithin(const ledcalc::CurrentChart &chart, const QFontMetrics &metrics, const QRectF &whole)
{
    const double line = metrics.height();
    const double top = line * (static_cast<double>(CurrentChartPainter::LegendLines(chart))) + kGap;
    const double left = line * 1.4 + WidestTick(chart.amps, metrics) + kGap;
    const double bottom = line * 2 + kGap;
    double right = kGap + metrics.averageCharWidth();
    if (chart.right) {
        right = line * 1.4 + WidestTick(chart.right->axis, metrics) + kGap;
    }
    return whole.adjusted(left, top, -right, -bottom);
}

std::vector<PlacedLabel> PlaceLabels(const ledcalc::CurrentChart &chart, const QFontMetrics &metrics,
                                     const QRectF &plot, const QRectF &margin)
{
    const ChartGeometry geometry(chart, plot);
    std::vector<LabelToPlace> labels;
    labels.reserve(chart.lines.size());
    for (const ChartLine &line : chart.lines) {
        labels.push_back({geometry.Y(line.amps), CurrentChartPainter::LabelSize(line, metrics)});
    }
    return PlaceLineLabels(labels, ShapesOf(chart, geometry), plot, margin);
}

} // namespace

// The labels first try the plot the axes leave. Where one finds no free
// place there, the plot gives up a margin on the right as wide as that
// label, where it stands at its line's height; each label that then finds
// no place, in the plot now narrower or in the margin, widens the margin
// to its own width. A chart with an axis on the right has no such margin.
CurrentChartPainter::Layout CurrentChartPainter::LayOut(const ledcalc::CurrentChart &chart,
                                                        const QFontMetrics &metrics, const QRectF &whole)
{
    const QRectF axes = PlotWithin(chart, metrics, whole);
    Layout layout{axes, PlaceLabels(chart, metrics, axes, QRectF())};
    double marginWidth = 0;
    while (!chart.right) {
        double widestBacked = 0;
        for (std::size_t i = 0; i < layout.labels.size(); ++i) {
            if (layout.labels[i].backed) {
                widestBacked = std::max(widestBacked, LabelSize(chart.lines.at(i), metrics).width());
            }
        }
        if (widestBacked <= marginWidth) { // none backed, or none a wider margin would take
            break;
        }
        marginWidth = widestBacked;
        layout.plot = axes;
        layout.plot.setRight(std::max(axes.left(), whole.right() - marginWidth - kGap));
        const QRectF margin(QPointF(layout.plot.right() + kGap / 2.0, whole.top()),
                            QPointF(whole.right(), layout.plot.bottom()));
        layout.labels = PlaceLabels(chart, metrics, layout.plot, margin);
    }
    return layout;
}

QString CurrentChartPainter::LabelText(const ChartLine &line)
{
    return Text(line.label);
}

QSizeF CurrentChartPainter::LabelSize(const ChartLine &line, const QFontMetrics &metrics)
{
    return {static_cast<double>(metrics.horizontalAdvance(LabelText(line)) + kGap),
            static_cast<double>(metrics.height())};
}

int CurrentChartPainter::LegendLines(const ledcalc::CurrentChart &chart)
{
    return static_cast<int>(chart.bands.size()) + (chart.right ? 1 : 0) + 1;
}

CurrentChartPainter::CurrentChartPainter(QPainter &painter, const ledcalc::CurrentChart &chart,
                                         const QWidget &widget)
    : CurrentChartPainter(painter, chart, widget, LayOut(chart, widget.fontMetrics(), QRectF(widget.rect())))
{}

CurrentChartPainter::CurrentChartPainter(QPainter &painter, const ledcalc::CurrentChart &chart,
                                         const QWidget &widget, Layout layout)
    : painter_(painter), chart_(chart), font_(widget.font()), colours_(widget.palette()),
      ink_(colours_.color(QPalette::WindowText)), metrics_(widget.fontMetrics()), line_(metrics_.height()),
      width_(widget.width()), plot_(layout.plot), geometry_(chart, layout.plot),
      labels_(std::move(layout.labels))
{}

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
    painter_.restore();
    painter_.setPen(QPen(ink_, 1));
    painter_.drawRect(plot_);
    Labels(); // some in the margin, beyond the plot
    if (hoverVolts) {
        Cursor(*hoverVolts);
    }

    Legend(hoverVolts);
}

void CurrentChartPainter::Grid()
{
    QColor grid = ink_;
    grid.setAlpha(40);
    for (const ledcalc::ChartTick &tick : chart_.across.ticks) {
        const double x = geometry_.X(tick.value);
        painter_.setPen(QPen(grid, 1));
        painter_.drawLine(QPointF(x, plot_.top()), QPointF(x, plot_.bottom()));
        painter_.setPen(ink_);
        painter_.drawText(QRectF(x - 40, plot_.bottom() + 2, 80, line_), Qt::AlignHCenter | Qt::AlignTop,
                          Text(tick.text));
    }
    for (const ledcalc::ChartTick &tick : chart_.amps.ticks) {
        const double y = geometry_.Y(tick.value);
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
        const double y = geometry_.YOn(axis, tick.value);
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
    const double rangeLeft = geometry_.X(chart_.rangeLow);
    const double rangeRight = geometry_.X(chart_.rangeHigh);
    painter_.fillRect(QRectF(rangeLeft, plot_.top(), std::max(rangeRight - rangeLeft, 2.0), plot_.height()),
                      StripeOf(ink_));
}

// The bands, the first on top; a band that is a line (one current over
// the hours) is drawn over the lines instead, which it may run along.
void CurrentChartPainter::Bands()
{
    for (std::size_t i = chart_.bands.size(); i-- > 0;) {
        const ChartBand &band = chart_.bands[i];
        if (IsLine(band)) {
            continue;
        }
        const BandStyle style = StyleOf(i, colours_);
        const QPolygonF outline = geometry_.Outline(band);
        QPainterPath area;
        area.addPolygon(outline);
        painter_.fillPath(area, QBrush(FillOf(style), style.fill));
        StrokeEdges(painter_, outline, QPen(style.colour, 2, style.outline));
    }
}

void CurrentChartPainter::Lines()
{
    painter_.setRenderHint(QPainter::Antialiasing, true);
    for (const ChartLine &limitLine : chart_.lines) {
        painter_.setPen(LinePen(limitLine, colours_));
        painter_.drawLine(geometry_.Across(limitLine));
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

// Each line's label in its line's colour, where the layout found it room;
// one that found none free stands on the plot's own colour.
void CurrentChartPainter::Labels()
{
    for (std::size_t i = 0; i < chart_.lines.size() && i < labels_.size(); ++i) {
        const PlacedLabel &label = labels_[i];
        if (label.backed) {
            painter_.fillRect(label.box, colours_.color(QPalette::Base));
        }
        painter_.setPen(LinePen(chart_.lines[i], colours_).color());
        painter_.drawText(label.box, Qt::AlignCenter, LabelText(chart_.lines[i]));
    }
}

void CurrentChartPainter::BandsThatAreLines()
{
    for (std::size_t i = chart_.bands.size(); i-- > 0;) {
        const ChartBand &band = chart_.bands[i];
        if (IsLine(band)) {
            const BandStyle style = StyleOf(i, colours_);
            StrokeEdges(painter_, geometry_.Polyline(band.fastest), QPen(style.colour, 2, style.outline));
        }
    }
}

void CurrentChartPainter::Series()
{
    if (!chart_.right) {
        return;
    }
    painter_.setPen(SeriesPen(colours_));
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.drawPolyline(geometry_.SeriesLine());
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

void CurrentChartPainter::Cursor(double volts)
{
    const double x = geometry_.X(volts);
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
