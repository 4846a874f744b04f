// Tells a mouse click from other mouse traffic: a left press followed by a
// left release inside the same widget.
#pragma once

#include <QMouseEvent>
#include <QRect>

class ClickTracker {
public:
    void Press(const QMouseEvent &event) { pressed_ = event.button() == Qt::LeftButton; }

    // Whether this release completes a click inside the widget's rectangle.
    bool Release(const QMouseEvent &event, const QRect &widgetRect)
    {
        const bool click =
            pressed_ && event.button() == Qt::LeftButton && widgetRect.contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};
