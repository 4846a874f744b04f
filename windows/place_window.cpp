// The placement rule, worked in twips as singles, applied in pixels.
#include "place_window.h"

#include <QScreen>
#include <QWidget>

#include "twips.h"

WindowPlacement PlacementFor(double screenWidthTwips, double screenHeightTwips)
{
    WindowPlacement placement;
    placement.Top = static_cast<float>(screenHeightTwips * 0.15 / 2);
    placement.Left = static_cast<float>(screenWidthTwips * 0.15 / 2);
    placement.Width = static_cast<float>(screenWidthTwips * 0.85);
    placement.Height = static_cast<float>(screenHeightTwips * 0.85);
    return placement;
}

QRect PlacementRect(const QRect &availableScreen)
{
    const WindowPlacement twips =
        PlacementFor(availableScreen.width() * kTwipsPerPixel, availableScreen.height() * kTwipsPerPixel);
    return {availableScreen.left() + TwipsToPixels(twips.Left),
            availableScreen.top() + TwipsToPixels(twips.Top), TwipsToPixels(twips.Width),
            TwipsToPixels(twips.Height)};
}

void PlaceWindow(QWidget &window)
{
    window.winId(); // the native window, through which Qt learns the frame where it can
    const QRect frame = PlacementRect(window.screen()->availableGeometry());
    const QSize frameExtra = window.frameGeometry().size() - window.geometry().size();
    window.move(frame.topLeft()); // a top-level window's position is its frame's
    window.resize(frame.size() - frameExtra);
}
