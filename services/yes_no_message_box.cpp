// A Yes/No message box that ignores Esc and the close box.
#include "services/yes_no_message_box.h"

#include <QCloseEvent>
#include <QKeyEvent>

void YesNoMessageBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

void YesNoMessageBox::closeEvent(QCloseEvent *event)
{
    event->ignore();
}
