// Labels that carry information (a value, a notice) and what a screen
// reader needs of them. Such a label keeps no accessible name of its own, so
// the reader reads its text; and while an assistive tool is active it takes
// the focus with Tab, so that a reader who tabs through the window meets it.
#pragma once

#include <QAccessible>
#include <QLabel>

inline void LetScreenReadersTabTo(QLabel &label)
{
    if (QAccessible::isActive()) {
        label.setFocusPolicy(Qt::StrongFocus);
        label.setTextInteractionFlags(label.textInteractionFlags() | Qt::TextSelectableByKeyboard);
    }
}
