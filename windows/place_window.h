// The placement rule both windows share: 85 % of the screen each way,
// centred, with 7.5 % of the screen left on either side.
#pragma once

#include <optional>

#include <QMargins>
#include <QRect>
#include <QSize>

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

// Where a window manager's frame of these margins leaves the window: the
// rule's rectangle less the frame. None where the margins cannot be a real
// frame: a negative side, or a client area that would no longer hold the
// content the window needs (a compositor's invisible shadow reported as
// frame, say).
std::optional<QRect> FittedGeometry(const QRect &frame, const QMargins &margins, const QSize &needed);

// The smallest size a window may take, as far as the rule's client area
// allows: for a window placed by hand, the size that shows all its
// controls; for one whose client area scrolls, what its layout asks.
QSize NeededSize(const QWidget &window, const QSize &ruleClientSize);

// Places a window by the rule as far as its frame is known now. A window
// prepared before it shows is laid out at the size it shows at, once, and
// made native where it will stand.
void PlaceByRuleAsFarAsKnown(QWidget &window);

// Places and sizes the window by the rule on its screen. The frame counts
// as part of the window: where the window manager frames the window only
// once it shows, the window is fitted again, once, when the frame appears.
void PlaceWindow(QWidget &window);
