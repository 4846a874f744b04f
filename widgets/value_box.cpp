// A focus by Tab leaves the box's text unselected.
#include "widgets/value_box.h"

#include <QFocusEvent>

void ValueBox::focusInEvent(QFocusEvent *event)
{
    const bool byTab = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (byTab) {
        // The same focus for another reason leaves the text as it is.
        QFocusEvent plainFocus(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plainFocus);
        return;
    }
    QLineEdit::focusInEvent(event);
}
