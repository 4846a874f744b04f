// A text box that reports a mouse click: a press and a release inside it.
// Keyboard focus alone raises nothing, so tabbing through starts no step.
#pragma once

#include <QLineEdit>

#include "click_tracker.h"

class ClickableLineEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker tracker_;
};
