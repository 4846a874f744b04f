// Turns a press and release inside the text box into a clicked() signal.
#include "clickable_line_edit.h"

void ClickableLineEdit::mousePressEvent(QMouseEvent *event)
{
    tracker_.Press(*event);
    QLineEdit::mousePressEvent(event);
}

void ClickableLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    if (tracker_.Release(*event, rect())) {
        emit clicked();
    }
}
