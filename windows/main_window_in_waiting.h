// The main window, built while the disclaimer waits for its answer: the
// user reads the disclaimer for seconds, and the window is ready when Yes
// comes. Nothing is built before the disclaimer's first frame is on the
// screen, so the disclaimer comes no later, and the work goes in small
// steps between the disclaimer's own events, so a key on it is answered at
// once. The window stays a plain hidden widget, without a native window,
// until it is shown: nothing of it reaches the window manager, the
// compositor or a screen reader before the user accepts.
#pragma once

#include <QIcon>
#include <QObject>
#include <QTimer>
#include <memory>

#include "windows/frm_ohmette.h"

class QtCalcServices;

class MainWindowInWaiting : public QObject {
    Q_OBJECT
public:
    explicit MainWindowInWaiting(QtCalcServices &services);
    ~MainWindowInWaiting() override;
    MainWindowInWaiting(const MainWindowInWaiting &) = delete;
    MainWindowInWaiting &operator=(const MainWindowInWaiting &) = delete;

    // The window, with whatever was not built yet built now; the steps
    // still queued then do nothing.
    frmOhmette &Window();
    // The program's icon, drawn at the sizes a window manager shows.
    [[nodiscard]] const QIcon &Icon() const { return icon_; }

    // How many steps have been done (for tests and measurement).
    [[nodiscard]] int StepsDone() const { return stepsDone_; }
    static constexpr int kSteps = 3;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void DoNextStep();
    void ScheduleNextStep();
    void BuildStep(int step);

    QtCalcServices &services_;
    std::unique_ptr<frmOhmette> window_;
    QTimer stepTimer_;
    QIcon icon_;
    bool started_ = false;
    int stepsDone_ = 0;
};
