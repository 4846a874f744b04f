// A label that reports a mouse click: a press and a release inside it.
#pragma once

#include <QLabel>

#include "click_tracker.h"

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ClickTracker tracker_;
};
