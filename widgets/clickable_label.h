// A label that reports a click: a press and a release inside it, or, when
// it takes the keyboard focus, Space or Enter.
#pragma once

#include <QLabel>

#include "widgets/click_tracker.h"

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What a click does, for an assistive tool's Press action.
    Q_INVOKABLE void clickByTool()
    {
        setFocus(Qt::MouseFocusReason);
        emit clicked();
    }

signals:
    void clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker tracker_;
};
