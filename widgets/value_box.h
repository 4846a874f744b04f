// A value box of the main window: a line edit that selects nothing when Tab
// brings the focus. QLineEdit selects its whole text then, and Qt reports
// that selection to a screen reader, which reads the box a second time,
// cut short ("193", then "19 selected").
#pragma once

#include <QLineEdit>

class ValueBox : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void focusInEvent(QFocusEvent *event) override;
};
