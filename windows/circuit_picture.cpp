// Paints the circuit drawing from its SVG resource inside a sunken border.
#include "windows/circuit_picture.h"

#include <QPainter>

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
    QPainter painter(this);
    drawing_.paint(&painter, QRect(contentsRect().topLeft(), kDrawingSize));
}
