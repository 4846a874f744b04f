// What the offscreen benchmarks share: a round's time in milliseconds, and
// a count of the paints a widget gets, so that a round that painted
// nothing, and so timed too little, is told.
#pragma once

#include <chrono>

#include <QEvent>
#include <QObject>

inline double Milliseconds(std::chrono::steady_clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

class PaintCounter : public QObject {
public:
    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        paints += static_cast<int>(event->type() == QEvent::Paint);
        return false;
    }
    int paints = 0;
};
