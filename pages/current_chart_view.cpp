// Paints the chart in the widget's font and palette. The margins follow
// the font, so the chart reads alike at any scale; the same painting makes
// the copied picture.
#include "pages/current_chart_view.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

#include "advice/spoken_text.h"
#include "advice/unit_text.h"

namespace {

using ledcalc::ChartBand;
using ledcalc::ChartLine;
using ledcalc::ChartLineKind;

constexpr int kPictureScale = 2;
// The chart's height in lines of text, besides a line for each band; its
// width in characters, as it would be and at the least.
constexpr int kLines = 16;
constexpr int kHintChars = 56;
constexpr int kLeastChars = 30;
constexpr int kGap = 6;

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
}

bool IsDark(const QPalette &palette)
{
    return palette.color(QPalette::Window).lightness() < 128;
}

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

BandStyle StyleOf(std::size_t band, const QPalette &palette)
{
    const bool dark = IsDark(palette);
    switch (band) {
    case 0:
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

// A band's edges: the level and upright ones drawn as they are, only the
// slanting ones smoothed. A regulator's band runs level for most of its
// length, and a smoothed dashed outline would cost most of a frame at 200 %.
void StrokeEdges(QPainter &painter, const QPolygonF &points, const QPen &pen)
{
    QPainterPath straight;
    QPainterPath slanting;
    for (qsizetype p = 1; p < points.size(); ++p) {
        const QPointF from = points.at(p - 1);
        const QPointF to = points.at(p);
        const bool level = std::abs(from.y() - to.y()) < 0.5 || std::abs(from.x() - to.x()) < 0.5;
        QPainterPath &edge = level ? straight : slanting;
        edge.moveTo(from);
        edge.lineTo(to);
    }
    painter.strokePath(straight, pen);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.strokePath(slanting, pen);
    painter.setRenderHint(QPainter::Antialiasing, false);
}

// The other quantity's line: teal, solid and thin, unlike every band.
QPen SeriesPen(const QPalette &palette)
{
    return {IsDark(palette) ? QColor(0x5F, 0xD7, 0xD7) : QColor(0x00, 0x73, 0x73), 1.5, Qt::SolidLine};
}

QPen LinePen(const ChartLine &line, const QPalette &palette)
{
    const QColor ink = palette.color(QPalette::WindowText);
    switch (line.kind) {
    case ChartLineKind::Limit:
        return {IsDark(palette) ? QColor(0xFF, 0x70, 0x70) : QColor(0xC0, 0x10, 0x10), 2, Qt::DashLine};
    case ChartLineKind::LowestAcceptable:
        return {ink, 1.5, Qt::DotLine};
    case ChartLineKind::Wanted:
        break;
    }
    return {ink, 1.5, Qt::SolidLine};
}

} // namespace

CurrentChartView::CurrentChartView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picCurrentChart"));
    // As wide as the page, and as high as some lines of text: a focused
    // chart must fit a small screen's window whole.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMouseTracking(true);
    // Tab or a click gives it the focus, for Ctrl+C or the menu key, so that
    // a keyboard alone copies it; a screen reader reads its description.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Chart of the LED current over the supply"));
    setToolTip(tr("Point at the chart for the currents there; right-click or Ctrl+C copies it"));
    hide();
}

void CurrentChartView::SetChart(ledcalc::CurrentChart chart)
{
    chart_ = std::move(chart);
    setAccessibleDescription(Text(ledcalc::SpokenText(chart_.description)));
    setVisible(!chart_.bands.empty());
    updateGeometry();
    update();
}

QSize CurrentChartView::sizeHint() const
{
    const QFontMetrics metrics = fontMetrics();
    return {metrics.averageCharWidth() * kHintChars, metrics.height() * (kLines - 1 + LegendLines())};
}

QSize CurrentChartView::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * kLeastChars, sizeHint().height()};
}

QRectF CurrentChartView::PlotArea() const
{
    const QFontMetrics metrics = fontMetrics();
    int tickWidth = 0;
    for (const ledcalc::ChartTick &tick : chart_.amps.ticks) {
        tickWidth = std::max(tickWidth, metrics.horizontalAdvance(Text(tick.text)));
    }
    const double line = metrics.height();
    // Above: the legend, a line for each band (with its currents under the
    // mouse), one for the other quantity where there is one, and one for
    // the range; left: the upright title and the ticks; below: the ticks
    // and the title; right: the other quantity's ticks and title.
    const double top = line * (static_cast<double>(LegendLines())) + kGap;
    const double left = line * 1.4 + tickWidth + kGap;
    const double bottom = line * 2 + kGap;
    double right = kGap + metrics.averageCharWidth();
    if (chart_.right) {
        int rightTicks = 0;
        for (const ledcalc::ChartTick &tick : chart_.right->axis.ticks) {
            rightTicks = std::max(rightTicks, metrics.horizontalAdvance(Text(tick.text)));
        }
        right = line * 1.4 + rightTicks + kGap;
    }
    return QRectF(rect()).adjusted(left, top, -right, -bottom);
}

int CurrentChartView::LegendLines() const
{
    return static_cast<int>(chart_.bands.size()) + (chart_.right ? 1 : 0) + 1;
}

double CurrentChartView::XFor(double volts, const QRectF &plot) const
{
    const double span = chart_.across.to - chart_.across.from;
    return plot.left() + (volts - chart_.across.from) / span * plot.width();
}

QPolygonF CurrentChartView::Polyline(const std::vector<ledcalc::ChartPoint> &points, const QRectF &plot) const
{
    QPolygonF line;
    for (const ledcalc::ChartPoint &point : points) {
        line << QPointF(XFor(point.across, plot), YFor(point.amps, plot));
    }
    return line;
}

double CurrentChartView::YFor(double amps, const QRectF &plot) const
{
    return YOn(chart_.amps, amps, plot);
}

double CurrentChartView::YOn(const ledcalc::ChartAxis &axis, double value, const QRectF &plot)
{
    const double span = axis.to - axis.from;
    return plot.bottom() - (value - axis.from) / span * plot.height();
}

QString CurrentChartView::Readout() const
{
    return hoverVolts_ ? Text(ledcalc::CurrentsAt(chart_, *hoverVolts_)) : QString();
}

void CurrentChartView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    Paint(painter, hoverVolts_);
    if (hasFocus()) {
        // Where the keyboard is: a frame in the highlight, which the copied
        // picture leaves out.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void CurrentChartView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    update();
}

void CurrentChartView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void CurrentChartView::Paint(QPainter &painter, std::optional<double> hoverVolts) const
{
    if (chart_.bands.empty()) {
        return;
    }
    // Smoothed only where it shows: the slanting edges and the lines. The
    // fills and the grid are straight, and smoothing them at 200 % would cost
    // most of a frame.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font());
    const QPalette &colours = palette();
    const QColor ink = colours.color(QPalette::WindowText);
    const QFontMetrics metrics = fontMetrics();
    const double line = metrics.height();
    const QRectF plot = PlotArea();
    painter.fillRect(plot, colours.color(QPalette::Base));

    // The grid and the ticks.
    QColor grid = ink;
    grid.setAlpha(40);
    for (const ledcalc::ChartTick &tick : chart_.across.ticks) {
        const double x = XFor(tick.value, plot);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(ink);
        painter.drawText(QRectF(x - 40, plot.bottom() + 2, 80, line), Qt::AlignHCenter | Qt::AlignTop,
                         Text(tick.text));
    }
    for (const ledcalc::ChartTick &tick : chart_.amps.ticks) {
        const double y = YFor(tick.value, plot);
        painter.setPen(QPen(grid, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(ink);
        painter.drawText(QRectF(0, y - line / 2, plot.left() - kGap / 2.0, line),
                         Qt::AlignRight | Qt::AlignVCenter, Text(tick.text));
    }
    painter.drawText(QRectF(plot.left(), plot.bottom() + line, plot.width(), line), Qt::AlignHCenter,
                     Text(chart_.across.title));
    painter.save();
    painter.translate(0, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), line), Qt::AlignHCenter | Qt::AlignTop,
                     Text(chart_.amps.title));
    painter.restore();
    if (chart_.right) {
        // The other quantity's ticks at the right, its title upright beyond.
        const ledcalc::ChartAxis &axis = chart_.right->axis;
        for (const ledcalc::ChartTick &tick : axis.ticks) {
            const double y = YOn(axis, tick.value, plot);
            painter.drawText(QRectF(plot.right() + kGap / 2.0, y - line / 2, width(), line),
                             Qt::AlignLeft | Qt::AlignVCenter, Text(tick.text));
        }
        painter.save();
        painter.translate(width(), plot.center().y());
        painter.rotate(-90);
        painter.drawText(QRectF(-plot.height() / 2, -line, plot.height(), line),
                         Qt::AlignHCenter | Qt::AlignBottom, Text(axis.title));
        painter.restore();
    }

    painter.save();
    painter.setClipRect(plot.toAlignedRect());
    // The chosen supply range: a stripe, or a line where it is one voltage.
    QColor stripe = ink;
    stripe.setAlpha(30);
    if (chart_.showsRange) {
        const double rangeLeft = XFor(chart_.rangeLow, plot);
        const double rangeRight = XFor(chart_.rangeHigh, plot);
        painter.fillRect(QRectF(rangeLeft, plot.top(), std::max(rangeRight - rangeLeft, 2.0), plot.height()),
                         stripe);
    }

    // The bands, the first on top; a band that is a line (one current over
    // the hours) is drawn over the lines instead, which it may run along.
    for (std::size_t i = chart_.bands.size(); i-- > 0;) {
        const ChartBand &band = chart_.bands[i];
        if (band.slowest == band.fastest) {
            continue;
        }
        const BandStyle style = StyleOf(i, colours);
        // Round the band: the fastest corner there, the slowest back.
        QPolygonF corners = Polyline(band.fastest, plot);
        const QPolygonF back = Polyline(band.slowest, plot);
        std::copy(back.rbegin(), back.rend(), std::back_inserter(corners));
        QPainterPath outline;
        outline.addPolygon(corners);
        outline.closeSubpath();
        QColor fill = style.colour;
        fill.setAlpha(style.fillAlpha);
        painter.fillPath(outline, QBrush(fill, style.fill));
        corners << corners.front();
        StrokeEdges(painter, corners, QPen(style.colour, 2, style.outline));
    }
    painter.setBrush(Qt::NoBrush);
    // Each line's label at its right end, above it; where that would cover
    // another line's label, under it, or else left of the other.
    QList<QRectF> labels;
    for (const ChartLine &limitLine : chart_.lines) {
        const double y = YFor(limitLine.amps, plot);
        const QPen pen = LinePen(limitLine, colours);
        painter.setPen(pen);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QString label = Text(limitLine.label);
        const double width = metrics.horizontalAdvance(label) + kGap;
        const auto covers = [&labels](const QRectF &box) {
            return std::any_of(labels.begin(), labels.end(),
                               [&box](const QRectF &other) { return box.intersects(other); });
        };
        QRectF box(plot.right() - width - kGap, y - line - 1, width, line);
        if (covers(box)) {
            box.moveTop(y + 1);
        }
        while (covers(box) && box.left() > plot.left()) {
            box.moveRight(box.left() - kGap);
            box.moveTop(y - line - 1);
        }
        labels << box;
        painter.fillRect(box, colours.color(QPalette::Base));
        painter.setPen(pen.color());
        painter.drawText(box, Qt::AlignCenter, label);
    }
    for (std::size_t i = chart_.bands.size(); i-- > 0;) {
        const ChartBand &band = chart_.bands[i];
        if (band.slowest == band.fastest) {
            const BandStyle style = StyleOf(i, colours);
            StrokeEdges(painter, Polyline(band.fastest, plot), QPen(style.colour, 2, style.outline));
        }
    }
    if (chart_.right) {
        QPolygonF values;
        for (const auto &value : chart_.right->values) {
            values << QPointF(XFor(value.across, plot), YOn(chart_.right->axis, value.value, plot));
        }
        painter.setPen(SeriesPen(colours));
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawPolyline(values);
        painter.setRenderHint(QPainter::Antialiasing, false);
    }
    if (hoverVolts) {
        const double x = XFor(*hoverVolts, plot);
        painter.setPen(QPen(ink, 1, Qt::DashDotLine));
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    }
    painter.restore();
    painter.setPen(QPen(ink, 1));
    painter.drawRect(plot);

    // The legend above: a swatch drawn as its band is, then its name, and
    // its currents at the voltage under the mouse.
    double y = kGap / 2.0;
    for (std::size_t i = 0; i < chart_.bands.size(); ++i) {
        const BandStyle style = StyleOf(i, colours);
        QColor fill = style.colour;
        fill.setAlpha(style.fillAlpha);
        painter.setPen(QPen(style.colour, 2, style.outline));
        painter.setBrush(QBrush(fill, style.fill));
        painter.drawRect(QRectF(plot.left(), y + line * 0.2, line * 1.6, line * 0.6));
        painter.setPen(ink);
        const ChartBand &band = chart_.bands[i];
        QString entry = Text(band.name) + (band.proposed ? tr(", proposed instead") : QString());
        if (hoverVolts) {
            const std::string currents = ledcalc::BandCurrentsAt(chart_, i, *hoverVolts);
            entry += QStringLiteral(": ") + (currents.empty() ? tr("not drawn here") : Text(currents));
        }
        const double room = plot.width() - line * 2;
        painter.drawText(QRectF(plot.left() + line * 2, y, room, line), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(entry, Qt::ElideRight, static_cast<int>(room)));
        y += line;
    }
    const double room = plot.width() - line * 2;
    const auto entryAt = [&](double top, const QString &entry) {
        painter.setPen(ink);
        painter.drawText(QRectF(plot.left() + line * 2, top, room, line), Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(entry, Qt::ElideRight, static_cast<int>(room)));
    };
    if (chart_.right) {
        painter.setPen(SeriesPen(colours));
        painter.drawLine(QPointF(plot.left(), y + line / 2), QPointF(plot.left() + line * 1.6, y + line / 2));
        QString entry = Text(chart_.right->name);
        if (hoverVolts) {
            entry += QStringLiteral(": ") + Text(ledcalc::SeriesAt(*chart_.right, *hoverVolts));
        }
        entryAt(y, entry);
        y += line;
    }
    // The chosen range's swatch and name, and where the readings above are.
    QString last;
    if (chart_.showsRange) {
        painter.setBrush(stripe);
        painter.setPen(Qt::NoPen);
        painter.drawRect(QRectF(plot.left(), y + line * 0.1, line * 1.6, line * 0.8));
        last = tr("chosen supply range");
    }
    if (hoverVolts) {
        const QString at =
            tr("readings at %1 %2").arg(Text(ledcalc::SignificantText(*hoverVolts)), Text(chart_.acrossUnit));
        last = last.isEmpty() ? at : last + QStringLiteral("; ") + at;
    }
    entryAt(y, last);
}

void CurrentChartView::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF plot = PlotArea();
    const double x = event->position().x();
    std::optional<double> volts;
    if (!chart_.bands.empty() && x >= plot.left() && x <= plot.right() && plot.width() > 0) {
        volts =
            chart_.across.from + (x - plot.left()) / plot.width() * (chart_.across.to - chart_.across.from);
    }
    if (volts != hoverVolts_) {
        hoverVolts_ = volts;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void CurrentChartView::leaveEvent(QEvent *event)
{
    hoverVolts_.reset();
    update();
    QWidget::leaveEvent(event);
}

QImage CurrentChartView::Picture() const
{
    QImage picture(size() * kPictureScale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(kPictureScale);
    picture.fill(palette().color(QPalette::Window));
    QPainter painter(&picture);
    Paint(painter, std::nullopt); // without the mouse's cursor and readout
    return picture;
}

void CurrentChartView::CopyPicture() const
{
    QApplication::clipboard()->setImage(Picture());
}

void CurrentChartView::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    menu.addAction(tr("&Copy chart as picture"), this, &CurrentChartView::CopyPicture);
    menu.exec(event->globalPos());
}

void CurrentChartView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        CopyPicture();
        return;
    }
    QWidget::keyPressEvent(event);
}
