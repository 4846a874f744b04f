// The placement rule, worked in twips as singles, applied in pixels; and
// the one adjustment a window manager's frame calls for.
#include "place_window.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "twips.h"

namespace {

// Fits a window's frame to the rule's rectangle once the window manager has
// framed it. Under X11 the frame is unknown until the window is mapped and
// the manager has reparented it and published its extents, which comes a
// little after the window shows; so from the first show this looks at the
// frame for a short while, adjusts once when the frame appears, and then
// goes, leaving the window to the user. Without a frame it changes nothing.
class FrameFitter : public QObject {
public:
    FrameFitter(QWidget &window, const QRect &frame) : QObject(&window), window_(window), frame_(frame)
    {
        window.installEventFilter(this);
        poll_.setInterval(kPollMilliseconds);
        connect(&poll_, &QTimer::timeout, this, &FrameFitter::Look);
    }

    bool eventFilter(QObject * /*watched*/, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            if (!poll_.isActive()) {
                polls_ = 0;
                poll_.start();
            }
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            if (poll_.isActive()) {
                Look();
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    static constexpr int kPollMilliseconds = 20;
    static constexpr int kMaxPolls = 150; // three seconds

    void Look()
    {
        const QWindow *handle = window_.windowHandle();
        const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
        if (!frame.isNull()) {
            window_.setGeometry(frame_.marginsRemoved(frame));
            deleteLater();
        } else if (++polls_ >= kMaxPolls) {
            deleteLater();
        }
    }

    QWidget &window_;
    QRect frame_;
    QTimer poll_;
    int polls_ = 0;
};

} // namespace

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
    new FrameFitter(window, frame);
}
