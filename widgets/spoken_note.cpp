// The note shows, is announced by its appearing, and hides by itself.
#include "widgets/spoken_note.h"

SpokenNote::SpokenNote(QWidget *parent) : QLabel(parent)
{
    hide();
    hideTimer_.setSingleShot(true);
    connect(&hideTimer_, &QTimer::timeout, this, &QWidget::hide);
}

void SpokenNote::ShowFor(const QString &text, int milliseconds)
{
    hide(); // a note that appears again is spoken again
    setText(text);
    show();
    hideTimer_.start(milliseconds);
}
