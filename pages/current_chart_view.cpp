// The chart's widget: its size in lines of text, the mouse's readout, the
// keyboard's frame and the copied picture; the same painting, in the
// widget's font and palette, makes the picture and the screen.
#include "pages/current_chart_view.h"

#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>

#include "advice/spoken_text.h"
#include "pages/current_chart_painter.h"

namespace {

constexpr int kPictureScale = 2;
// The chart's height in lines of text, besides a line for each band; its
// width in characters, as it would be and at the least.
constexpr int kLines = 16;
constexpr int kHintChars = 56;
constexpr int kLeastChars = 30;

QString Text(const std::string &text)
{
    return QString::fromStdString(text);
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
    return {metrics.averageCharWidth() * kHintChars,
            metrics.height() * (kLines - 1 + CurrentChartPainter::LegendLines(chart_))};
}

QSize CurrentChartView::minimumSizeHint() const
{
    return {fontMetrics().averageCharWidth() * kLeastChars, sizeHint().height()};
}

QRectF CurrentChartView::PlotArea() const
{
    return CurrentChartPainter::PlotArea(chart_, fontMetrics(), QRectF(rect()));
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
    CurrentChartPainter(painter, chart_, *this).Paint(hoverVolts);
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
