// A text box that reports a mouse click: a press and a release inside it.
// Keyboard focus alone raises nothing, so tabbing through starts no step.
#pragma once

#include "widgets/click_tracker.h"
#include "widgets/value_box.h"

class ClickableLineEdit : public ValueBox {
    Q_OBJECT
public:
    using ValueBox::ValueBox;

    // What a click does, for an assistive tool's Press action.
    Q_INVOKABLE void clickByTool()
    {
        setFocus(Qt::MouseFocusReason);
        emit clicked();
    }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker tracker_;
};
