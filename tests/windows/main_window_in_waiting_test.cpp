// The main window built while the disclaimer waits: nothing of it before
// the disclaimer's first frame, all of it after, and none of it visible to
// the desktop or a screen reader until it is shown.
#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QWindow>

#include "window_test_support.h"
#include "windows/main_window_in_waiting.h"
#include "windows/place_window.h"

class MainWindowInWaitingTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QAccessible::setActive(false); }
    void buildsOnlyOnceTheDisclaimerIsOnTheScreen();
    void staysHiddenFromDesktopAndReaderUntilShown();
    void windowAskedForAtOnceIsWhole();
    void drawnInAdvanceAtTheSizeOfTheRule();
};

void MainWindowInWaitingTest::buildsOnlyOnceTheDisclaimerIsOnTheScreen()
{
    ScriptedQtServices services;
    MainWindowInWaiting waiting(services);
    QCoreApplication::processEvents();
    QCOMPARE(waiting.StepsDone(), 0);

    QLabel disclaimer(QStringLiteral("Warning"));
    disclaimer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&disclaimer));
    QTRY_COMPARE(waiting.StepsDone(), MainWindowInWaiting::kSteps);

    frmOhmette &window = waiting.Window();
    QCOMPARE(window.windowTitle(), QStringLiteral("LED Resistor Calculator 1.0"));
    // What the window manager is sent: the small sizes it shows, all drawn.
    const QList<QSize> iconSizes = waiting.Icon().availableSizes();
    QCOMPARE(iconSizes.constFirst(), QSize(16, 16));
    QCOMPARE(iconSizes.constLast(), QSize(64, 64));
    QCOMPARE(waiting.Icon().pixmap(QSize(64, 64)).toImage().pixelColor(4, 32).alpha(), 255);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), Control(window, "cmdExit"));
}

void MainWindowInWaitingTest::staysHiddenFromDesktopAndReaderUntilShown()
{
    QAccessible::setActive(true);
    ScriptedQtServices services;
    MainWindowInWaiting waiting(services);
    QLabel disclaimer(QStringLiteral("Warning"));
    disclaimer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&disclaimer));
    QTRY_COMPARE(waiting.StepsDone(), MainWindowInWaiting::kSteps);

    // No native window: nothing for a window manager or a compositor.
    const frmOhmette &window = waiting.Window();
    QVERIFY(!window.isVisible());
    QVERIFY(window.windowHandle() == nullptr);
    QVERIFY(!window.testAttribute(Qt::WA_WState_Created));
    QCOMPARE(QGuiApplication::topLevelWindows(), QWindowList{disclaimer.windowHandle()});

    // A screen reader finds the disclaimer alone among the program's windows.
    QAccessibleInterface *program = QAccessible::queryAccessibleInterface(qApp);
    QCOMPARE(program->childCount(), 1);
    QCOMPARE(program->child(0)->object(), &disclaimer);
}

// Yes pressed before any step ran gets the whole window at once; the steps
// still queued then do nothing.
void MainWindowInWaitingTest::windowAskedForAtOnceIsWhole()
{
    ScriptedQtServices services;
    MainWindowInWaiting waiting(services);
    const frmOhmette &window = waiting.Window();
    QCOMPARE(waiting.StepsDone(), MainWindowInWaiting::kSteps);
    QVERIFY(Control(window, "txtSourceVoltage") != nullptr);
    QVERIFY(!waiting.Icon().isNull());
    QCoreApplication::processEvents();
    QCOMPARE(waiting.StepsDone(), MainWindowInWaiting::kSteps);
    QCOMPARE(&waiting.Window(), &window);
}

// Laid out and drawn while the disclaimer waits at the size the rule gives
// it (no frame is known before the window is native, none on X11 before it
// maps): the show after Yes has nothing to lay out again.
void MainWindowInWaitingTest::drawnInAdvanceAtTheSizeOfTheRule()
{
    ScriptedQtServices services;
    MainWindowInWaiting waiting(services);
    QLabel disclaimer(QStringLiteral("Warning"));
    disclaimer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&disclaimer));
    QTRY_COMPARE(waiting.StepsDone(), MainWindowInWaiting::kSteps);

    const frmOhmette &window = waiting.Window();
    QVERIFY(window.windowHandle() == nullptr);
    QCOMPARE(window.size(), PlacementRect(window.screen()->availableGeometry()).size());
}

QTEST_MAIN(MainWindowInWaitingTest)
#include "main_window_in_waiting_test.moc"
