// Rows of a page's forms as a screen reader should meet them: an input
// named by its visible label, and a line for a message or a warning that is
// spoken as it appears.
#pragma once

#include <QFormLayout>
#include <QLabel>

#include "widgets/spoken_note.h"

// A label's text as a screen reader should say it: without its access-key
// mark and colon. (Qt 6.8 gives a label's text with the mark, which Orca 48
// reads out as "ampersand".)
inline QString SpokenCaption(const QString &label)
{
    return QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':'));
}

// A form row whose label names the input for a screen reader too, and is
// read as the input's label in the same words.
inline void AddInputRow(QFormLayout &form, const QString &label, QWidget *input)
{
    auto *caption = new QLabel(label, form.parentWidget());
    caption->setBuddy(input);
    caption->setAccessibleName(SpokenCaption(label));
    input->setAccessibleName(SpokenCaption(label));
    form.addRow(caption, input);
}

// A note for a message or a warning, wrapped and selectable.
inline SpokenNote *MakeNote(QWidget *parent, const char *name)
{
    auto *note = new SpokenNote(parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return note;
}
