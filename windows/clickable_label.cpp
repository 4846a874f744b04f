// Turns a press and release inside the label into a clicked() signal.
#include "clickable_label.h"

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
