// The placement rule both windows share: 85 % of the screen each way,
// centred, with 7.5 % of the screen left on either side.
#pragma once

#include <QRect>

class QWidget;

// A window's place in twips, each value handed over as a single.
struct WindowPlacement {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
};

WindowPlacement PlacementFor(double screenWidthTwips, double screenHeightTwips);

// The rule in pixels for the available area of a screen, frame included.
QRect PlacementRect(const QRect &availableScreen);

// Places and sizes the window by the rule on its screen. The frame counts
// as part of the window: where the window manager frames the window only
// once it shows, the window is fitted again, once, when the frame appears.
void PlaceWindow(QWidget &window);
