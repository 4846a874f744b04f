// The placement rule, worked in twips as singles, applied in pixels; and
// the one adjustment a window manager's frame calls for.
#include "windows/place_window.h"

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "services/declared_frame.h"
#include "windows/twips.h"

namespace {

// Fits a window's frame to the rule's rectangle once the window manager has
// framed it. Under X11 the frame is unknown until the window is mapped and
// the manager has reparented it and declared its extents, which comes a
// little after the window shows; so from the first show this looks at the
// declared frame for a short while, adjusts once when it appears and the
// window is on the screen, and then goes, leaving the window to the user.
// (A manager still busy mapping the window may drop a resize asked for
// before: openbox did, now and then, on a busy machine.) Where no frame is
// declared it changes nothing: a manager that declares none (weston's X
// window manager, sway's) draws a frame it does not tell, and the same size
// at every start beats a guess that counts an invisible shadow.
class FrameFitter : public QObject {
public:
    FrameFitter(QWidget &window, const QRect &frame, const QSize &needed)
        : QObject(&window), window_(window), frame_(frame), needed_(needed)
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
        const std::optional<QMargins> frame = handle != nullptr ? DeclaredFrame(*handle) : std::nullopt;
        if (frame && handle->isExposed()) {
            if (const auto fitted = FittedGeometry(frame_, *frame, needed_)) {
                window_.setGeometry(*fitted);
            }
            deleteLater();
        } else if (++polls_ >= kMaxPolls) {
            deleteLater();
        }
    }

    QWidget &window_;
    QRect frame_;
    QSize needed_;
    QTimer poll_;
    int polls_ = 0;
};

// Room left between the outermost controls and the window's right and
// bottom edges.
constexpr int kContentEdge = 8;

// The client area the rule's frame leaves, less the frame as far as it is known.
QSize RuleClientSize(const QWidget &window, const QRect &frame)
{
    return frame.size() - (window.frameGeometry().size() - window.geometry().size());
}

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

std::optional<QRect> FittedGeometry(const QRect &frame, const QMargins &margins, const QSize &needed)
{
    const bool negative =
        margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0;
    const QRect fitted = frame.marginsRemoved(margins);
    if (negative || fitted.width() < needed.width() || fitted.height() < needed.height()) {
        return std::nullopt;
    }
    return fitted;
}

QSize NeededSize(const QWidget &window, const QSize &ruleClientSize)
{
    // A window with a layout needs what its layout asks at least (the main
    // window, whose client area scrolls, asks little); one whose controls
    // are placed by hand needs the box round them.
    QSize content = window.minimumSizeHint();
    if (window.layout() == nullptr) {
        const QRect controls = window.childrenRect();
        content = QSize(controls.right() + 1 + kContentEdge, controls.bottom() + 1 + kContentEdge);
    }
    return content.boundedTo(ruleClientSize);
}

void PlaceByRuleAsFarAsKnown(QWidget &window)
{
    const QRect frame = PlacementRect(window.screen()->availableGeometry());
    window.move(frame.topLeft());
    window.resize(RuleClientSize(window, frame));
}

void PlaceWindow(QWidget &window)
{
    window.winId(); // the native window, through which Qt learns the frame where it can
    const QRect frame = PlacementRect(window.screen()->availableGeometry());
    const QSize client = RuleClientSize(window, frame);
    const QSize needed = NeededSize(window, client);
    window.setMinimumSize(needed);
    window.move(frame.topLeft()); // a top-level window's position is its frame's
    window.resize(client);
    new FrameFitter(window, frame, needed);
}
