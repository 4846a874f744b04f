// A label that shows a figure ("220 Ω  (13.2 mA, 0.0382 W)") hands a screen
// reader the same figure with its units as words ("220 ohms (13.2
// milliamperes, ...)"): synthesisers read "Ω" as "omega". The spoken name
// changes with the text, so the reader always gets what is shown.
#pragma once

#include <string>

#include <QLabel>

#include "advice/spoken_text.h"
#include "widgets/figure_label.h"
#include "widgets/spoken_note.h"

inline void ShowFigure(QLabel &label, const ledcalc::SpokenFigure &figure)
{
    label.setText(QString::fromStdString(figure.shown));
    label.setAccessibleName(QString::fromStdString(figure.spoken));
}

inline void ShowFigure(QLabel &label, const QString &text)
{
    ShowFigure(label, ledcalc::Speakable(text.toStdString()));
}

// A figure from a report, where an empty text means there is none: "-".
inline void ShowFigureOrNone(QLabel &label, const std::string &text)
{
    ShowFigure(label, text.empty() ? QStringLiteral("-") : QString::fromStdString(text));
}

// A label that shows a figure, "-" until there is one; the form label beside
// it names its role. Selectable, so that a figure can be copied by hand.
inline QLabel *MakeFigureLabel(QWidget *parent, const char *name)
{
    auto *label = new FigureLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowFigure(*label, QStringLiteral("-"));
    return label;
}

// A message or a new result in a note of its own: spoken once as it appears
// or changes, hidden while there is none; the same text again says nothing.
inline void AnnounceNote(SpokenNote &note, const std::string &text, const std::string &textBefore)
{
    ShowFigure(note, QString::fromStdString(text));
    if (text.empty()) {
        note.hide();
    } else if (text != textBefore || note.isHidden()) {
        note.hide();
        note.show();
    }
}
