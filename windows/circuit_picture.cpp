// Paints the circuit drawing from its SVG resource inside a sunken border.
#include "windows/circuit_picture.h"

#include <QPainter>

// The border comes from QFrame and the drawing is painted over it at a fixed logical size,
// starting at the contents' top left corner.
CircuitPicture::CircuitPicture(QWidget *parent) : QFrame(parent), drawing_(QStringLiteral(":/circuit.svg"))
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setAccessibleName(tr("Circuit drawing"));
    setAccessibleDescription(tr("An LED, the source voltage and the series resistor in one closed loop."));
}

void CircuitPicture::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    // At a pixel ratio of 2 this asks for 400 x 292 device pixels, which still cover 200 x 146 on
    // the widget.
    const QPixmap drawing = drawing_.pixmap(kDrawingSize, devicePixelRatioF());
    if (drawing.isNull()) {
        // Painting recurs, so the flag limits the warning to the first failure.
        if (!missingDrawingReported_) {
            missingDrawingReported_ = true;
            qWarning("The circuit drawing cannot be drawn: Qt's SVG icon engine is missing "
                     "(on Debian, install qt6-svg-plugins or libqt6svg6).");
        }
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(QRect(contentsRect().topLeft(), kDrawingSize), drawing);
}
