// Builds the main window in steps once the disclaimer is on the screen.
#include "windows/main_window_in_waiting.h"

#include <QApplication>
#include <QWindow>

#include "services/qt_calc_services.h"
#include "windows/place_window.h"

namespace {

// The sizes a window manager shows a window's icon at: title bar, task
// list, window switcher. The X11 platform sends the window manager every
// size an icon has when the window is created, at Yes; a scalable icon it
// would draw and send at 16 to 128 px (87 KB), these five make 33 KB,
// drawn in advance. Desktops that show large icons match the window to its
// desktop entry and show the installed scalable icon.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64};

} // namespace

MainWindowInWaiting::MainWindowInWaiting(QtCalcServices &services) : services_(services)
{
    // A timer of no delay: each step runs once what waits now has been
    // handled, the disclaimer's paint and any key the user pressed.
    stepTimer_.setSingleShot(true);
    stepTimer_.setInterval(0);
    connect(&stepTimer_, &QTimer::timeout, this, &MainWindowInWaiting::DoNextStep);
    qApp->installEventFilter(this);
}

MainWindowInWaiting::~MainWindowInWaiting() = default;

bool MainWindowInWaiting::eventFilter(QObject *watched, QEvent *event)
{
    // The first window exposed is the disclaimer: once its first frame is
    // painted (which this event leads to), the steps may begin.
    if (!started_ && event->type() == QEvent::Expose) {
        const auto *window = qobject_cast<QWindow *>(watched);
        if (window != nullptr && window->isExposed()) {
            started_ = true;
            qApp->removeEventFilter(this);
            ScheduleNextStep();
        }
    }
    return QObject::eventFilter(watched, event);
}

void MainWindowInWaiting::ScheduleNextStep()
{
    stepTimer_.start();
}

void MainWindowInWaiting::DoNextStep()
{
    if (stepsDone_ < kSteps) {
        BuildStep(stepsDone_++);
        if (stepsDone_ < kSteps) {
            ScheduleNextStep();
        }
    }
}

void MainWindowInWaiting::BuildStep(int step)
{
    switch (step) {
    case 0:
        window_ = std::make_unique<frmOhmette>(services_);
        break;
    case 1:
        // Drawn once off the screen, at the size it will show at: the
        // style's polish, the layouts, the fonts' glyphs and the drawing's
        // pixels are made now rather than at the first paint, and the show
        // lays nothing out again. No native window is made for it.
        PlaceByRuleAsFarAsKnown(*window_);
        static_cast<void>(window_->grab());
        break;
    default: {
        const QIcon drawing(QStringLiteral(":/app-icon.svg"));
        for (const int size : kIconSizes) {
            icon_.addPixmap(drawing.pixmap(QSize(size, size), 1.0));
        }
        break;
    }
    }
}

frmOhmette &MainWindowInWaiting::Window()
{
    qApp->removeEventFilter(this);
    started_ = true;
    stepTimer_.stop();
    while (stepsDone_ < kSteps) {
        BuildStep(stepsDone_++);
    }
    return *window_;
}
