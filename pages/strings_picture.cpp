// Paints the rails and the strings: a resistor, then the LEDs as triangles
// with their bars, at most five of them, a long string shortened with dots.
#include "pages/strings_picture.h"

#include <algorithm>
#include <utility>

#include <QPainter>
#include <QPainterPath>

namespace {

// Draws one row for each kind of string between a plus rail on the left and a minus rail on the
// right: a text line above, and below it a wire with a resistor and LEDs. SetRows replaces the
// rows and asks for both a new layout and a repaint, because the height follows from the number of
// rows. Each row is painted from the wire upwards in order, so the parts drawn later cover the
// wire behind them.
constexpr int kRowHeight = 44;
constexpr int kMargin = 6;
constexpr int kMostLedsDrawn = 5;

// The point given is the middle of the triangle's left edge, on the wire. The outline and the bar
// use the pen already set, but the brush is left red for whoever draws next.
void DrawLed(QPainter &painter, QPointF at, double size)
{
    QPainterPath triangle;
    triangle.moveTo(at.x(), at.y() - size / 2);
    triangle.lineTo(at.x() + size, at.y());
    triangle.lineTo(at.x(), at.y() + size / 2);
    triangle.closeSubpath();
    painter.setBrush(QColor(0xE0, 0x30, 0x30));
    painter.drawPath(triangle);
    painter.drawLine(QPointF(at.x() + size, at.y() - size / 2), QPointF(at.x() + size, at.y() + size / 2));
}

} // namespace

StringsPicture::StringsPicture(QWidget *parent) : QWidget(parent)
{
    // With a fixed vertical policy the height is exactly that of sizeHint(), while the width takes
    // what the page offers.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StringsPicture::SetRows(std::vector<Row> rows)
{
    rows_ = std::move(rows);
    // Without this the layout would keep the height of the old number of rows.
    updateGeometry();
    update();
}

QSize StringsPicture::sizeHint() const
{
    // An empty picture still takes the room of one row: 2 * 6 + 44 = 56 pixels, against 100 for
    // two rows.
    const int rows = rows_.empty() ? 1 : static_cast<int>(rows_.size());
    return {240, 2 * kMargin + rows * kRowHeight};
}

void StringsPicture::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = palette().color(QPalette::WindowText);
    const QRectF area = QRectF(rect()).adjusted(kMargin, kMargin, -kMargin, -kMargin);
    // The 14 pixels on each side hold the rails' signs.
    const double left = area.left() + 14;
    const double right = area.right() - 14;

    // The rails: + on the left, 0 V on the right.
    painter.setPen(QPen(ink, 2));
    painter.drawLine(QPointF(left, area.top()), QPointF(left, area.bottom()));
    painter.drawLine(QPointF(right, area.top()), QPointF(right, area.bottom()));
    painter.drawText(QRectF(area.left(), area.top(), 14, 16), Qt::AlignCenter, QStringLiteral("+"));
    painter.drawText(QRectF(right, area.top(), 14, 16), Qt::AlignCenter, QStringLiteral("\u2212"));

    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row &row = rows_[i];
        const double top = area.top() + static_cast<double>(i) * kRowHeight;
        // The label takes the upper 45 % of the row, about 20 pixels, and the wire runs about 30
        // pixels down, which leaves room for symbols reaching 6 pixels above it.
        const double wireY = top + kRowHeight * 0.68;
        QString label = QString::fromStdString(row.ohms) + QStringLiteral(", ") +
                        (row.leds == 1 ? tr("1 LED") : tr("%1 LEDs").arg(row.leds));
        if (row.count > 1) {
            label += QStringLiteral("  \u00D7 %1").arg(row.count);
        }
        painter.setPen(ink);
        painter.drawText(QRectF(left + 6, top, right - left - 12, kRowHeight * 0.45),
                         Qt::AlignLeft | Qt::AlignVCenter, label);

        painter.setPen(QPen(ink, 1.5));
        painter.drawLine(QPointF(left, wireY), QPointF(right, wireY));
        const double resistorWidth = 30;
        const QRectF resistor(left + 10, wireY - 6, resistorWidth, 12);
        // A filled box hides the wire behind the resistor. The brush is set again in each row
        // because DrawLed leaves its own behind.
        painter.setBrush(palette().color(QPalette::Base));
        painter.drawRect(resistor);

        const int drawn = std::min(row.leds, kMostLedsDrawn);
        const bool shortened = row.leds > kMostLedsDrawn;
        const double ledSize = 12;
        // A shortened string needs one more place, for the dots. At a width of 240 the rails are
        // at 20 and 220 and the resistor ends at 60, so 8 LEDs get (220 - 60 - 10) / 6 = 25 pixels
        // a place, and 3 LEDs get 50.
        const double space = (right - resistor.right() - 10) / (drawn + (shortened ? 1 : 0));
        double x = resistor.right() + 8;
        for (int led = 0; led < drawn; ++led) {
            // The dots go before the last LED drawn, so 8 LEDs appear as four, the dots and one
            // more. The dots use up a place of their own, and the wider pen is set again for the
            // LED that follows.
            if (shortened && led == drawn - 1) {
                painter.setPen(ink);
                painter.drawText(QRectF(x, wireY - 12, space - 4, 10), Qt::AlignCenter,
                                 QStringLiteral("\u2026"));
                painter.setPen(QPen(ink, 1.5));
                x += space;
            }
            DrawLed(painter, QPointF(x, wireY), ledSize);
            x += space;
        }
    }
}
