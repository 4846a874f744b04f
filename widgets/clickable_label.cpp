// Turns a press and release inside the label, or Space or Enter on it, into
// a clicked() signal.
#include "widgets/clickable_label.h"

#include <QKeyEvent>

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    tracker_.Press(*event);
    QLabel::mousePressEvent(event);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (tracker_.Release(*event, rect())) {
        emit clicked();
    }
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
            emit clicked();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}
