// Paints a resistor body with its colour bands.
#include "pages/resistor_bands_view.h"

#include <map>

#include <QPainter>
#include <QPainterPath>

namespace {

// Keeps the latest band names and paints them over a beige resistor body on each repaint. SetBands
// only stores the names and asks for a repaint; paintEvent then works out the geometry from the
// widget's present size, so the picture scales with it. The last name is taken as the tolerance
// band, the ones before it as value bands.
QColor BandColour(const std::string &name)
{
    static const std::map<std::string, QColor> colours{
        {"black", QColor(0x00, 0x00, 0x00)},  {"brown", QColor(0x8B, 0x45, 0x13)},
        {"red", QColor(0xE0, 0x00, 0x00)},    {"orange", QColor(0xFF, 0x8C, 0x00)},
        {"yellow", QColor(0xFF, 0xD7, 0x00)}, {"green", QColor(0x00, 0x80, 0x00)},
        {"blue", QColor(0x00, 0x50, 0xFF)},   {"violet", QColor(0x8A, 0x2B, 0xE2)},
        {"grey", QColor(0x80, 0x80, 0x80)},   {"white", QColor(0xFF, 0xFF, 0xFF)},
        {"gold", QColor(0xD4, 0xAF, 0x37)},   {"silver", QColor(0xC0, 0xC0, 0xC0)},
    };
    const auto found = colours.find(name);
    // An unknown name gives a transparent band, which leaves the body showing through instead of
    // failing.
    return found == colours.end() ? QColor(Qt::transparent) : found->second;
}

} // namespace

ResistorBandsView::ResistorBandsView(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(kPreferredSize);
    setAccessibleName(tr("Colour bands"));
}

void ResistorBandsView::SetBands(const std::optional<Bands> &bands)
{
    bands_ = bands;
    update();
}

void ResistorBandsView::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double midY = area.center().y();

    // Leads, then the body over them.
    painter.setPen(QPen(QColor(0x70, 0x70, 0x70), 2));
    painter.drawLine(QPointF(area.left(), midY), QPointF(area.right(), midY));
    const QRectF body(area.left() + area.width() * 0.15, area.top() + 2, area.width() * 0.7,
                      area.height() - 4);
    QPainterPath outline;
    outline.addRoundedRect(body, body.height() / 3, body.height() / 3);
    painter.setPen(QPen(QColor(0x60, 0x50, 0x40), 1));
    painter.setBrush(QColor(0xE8, 0xD2, 0xA6));
    painter.drawPath(outline);
    if (!bands_) {
        return;
    }

    // The value bands evenly from the left, the tolerance band apart on the
    // right.
    if (bands_->empty()) {
        // Leaving here also keeps the unsigned size() - 1 below from wrapping round to a huge
        // count.
        return;
    }
    const double bandWidth = body.width() * 0.08;
    const std::size_t valueBands = bands_->size() - 1;
    // Shares of the body's width: four bands leave three value bands, a step of about 0.187 and
    // starts at 0.12, 0.307 and 0.493. Five bands give a step of 0.14, and the last value band
    // covers 0.54 to 0.62, still clear of the tolerance band at 0.80.
    const double step = 0.56 / static_cast<double>(valueBands);
    // The bands are plain rectangles of the body's full height; the clip keeps them inside its
    // rounded corners.
    painter.setClipPath(outline);
    for (std::size_t i = 0; i < bands_->size(); ++i) {
        const double start = i < valueBands ? 0.12 + step * static_cast<double>(i) : 0.80;
        const QRectF band(body.left() + body.width() * start, body.top(), bandWidth, body.height());
        painter.fillRect(band, BandColour(bands_->at(i)));
    }
}
