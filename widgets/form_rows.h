// Rows of a page's forms as a screen reader should meet them: an input
// named by its visible label, and a line for a message or a warning that is
// spoken as it appears.
#pragma once

#include <QFormLayout>
#include <QLabel>

#include "widgets/spoken_note.h"

// A form row whose label names the input for a screen reader too: the
// label's text without its access-key mark and colon.
inline void AddInputRow(QFormLayout &form, const QString &label, QWidget *input)
{
    auto *caption = new QLabel(label, form.parentWidget());
    caption->setBuddy(input);
    input->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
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
