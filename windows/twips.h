// The windows are designed in twips, 1/1440 inch: 15 twips make one
// device-independent pixel, so Qt's high-DPI scaling keeps the layout true
// on any screen.
#pragma once

#include <QRect>
#include <QtMath>

constexpr double kTwipsPerPixel = 15.0;

inline int TwipsToPixels(double twips)
{
    return qRound(twips / kTwipsPerPixel);
}

// A control's place and size, given in twips as the design has them.
inline QRect TwipRect(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}
