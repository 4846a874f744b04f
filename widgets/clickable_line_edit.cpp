// Turns a press and release inside the text box into a clicked() signal.
#include "widgets/clickable_line_edit.h"

void ClickableLineEdit::mousePressEvent(QMouseEvent *event)
{
    tracker_.Press(*event);
    ValueBox::mousePressEvent(event);
}

void ClickableLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    ValueBox::mouseReleaseEvent(event);
    if (tracker_.Release(*event, rect())) {
        emit clicked();
    }
}
