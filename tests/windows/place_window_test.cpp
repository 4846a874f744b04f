// The windows' smallest sizes: the rights window never becomes smaller
// than its controls, the main window, which scrolls, fits a 7-inch display;
// and the frame fitting that ignores margins no real frame has (a
// compositor's shadow, a frame larger than the screen).
#include <QTest>

#include "window_test_support.h"
#include "windows/frm_copy_right.h"
#include "windows/frm_ohmette.h"
#include "windows/place_window.h"

class PlaceWindowTest : public QObject {
    Q_OBJECT

private slots:
    void fittingTakesRealFramesAndIgnoresOthers_data();
    void fittingTakesRealFramesAndIgnoresOthers();
    void neededSizeHoldsEveryControl();
    void placedWindowsKeepTheirContentAsMinimum();
};

void PlaceWindowTest::fittingTakesRealFramesAndIgnoresOthers_data()
{
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<bool>("fitted");

    // The rule's rectangle on 1024 x 768 is 870 x 653; a window that needs
    // 856 x 620 there.
    QTest::newRow("openbox's frame") << QMargins(1, 24, 1, 1) << true;
    QTest::newRow("a thick frame that still leaves room") << QMargins(6, 30, 6, 3) << true;
    QTest::newRow("a shadow taken for a frame") << QMargins(38, 59, 38, 38) << false;
    QTest::newRow("a frame larger than the screen allows") << QMargins(500, 400, 500, 400) << false;
    QTest::newRow("negative margins") << QMargins(-10, 24, -10, 1) << false;
}

void PlaceWindowTest::fittingTakesRealFramesAndIgnoresOthers()
{
    QFETCH(QMargins, margins);
    QFETCH(bool, fitted);
    const QRect rule = PlacementRect(QRect(0, 0, 1024, 768));
    QCOMPARE(rule, QRect(77, 58, 870, 653));
    const std::optional<QRect> geometry = FittedGeometry(rule, margins, QSize(856, 620));
    QCOMPARE(geometry.has_value(), fitted);
    if (geometry) {
        QCOMPARE(*geometry, rule.marginsRemoved(margins));
    }
}

void PlaceWindowTest::neededSizeHoldsEveryControl()
{
    // The rights window, placed by hand, needs room for all its controls.
    ScriptedQtServices services;
    frmCopyRight rights(services);
    rights.Load();
    const QSize needed = NeededSize(rights, QSize(870, 653));
    for (const QWidget *control : rights.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!control->isWindow() && !control->isHidden()) {
            QVERIFY2(QRect(QPoint(0, 0), needed).contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
    }
    // On a screen too small for it all, as much as the rule's area allows.
    QCOMPARE(NeededSize(rights, QSize(200, 150)), QSize(200, 150));

    // The main window scrolls: it needs little more than a value box, and
    // fits the rule's area on a 7-inch display of 800 x 480 under a frame.
    frmOhmette main(services);
    const QSize ruleOnSmallScreen = PlacementRect(QRect(0, 0, 800, 480)).size() - QSize(2, 30);
    const QSize mainNeeds = NeededSize(main, QSize(4000, 4000));
    QVERIFY(mainNeeds.width() <= ruleOnSmallScreen.width());
    QVERIFY(mainNeeds.height() <= ruleOnSmallScreen.height());
}

void PlaceWindowTest::placedWindowsKeepTheirContentAsMinimum()
{
    ScriptedQtServices services;
    frmOhmette main(services);
    PlaceWindow(main);
    frmCopyRight rights(services);
    rights.Load();
    for (QWidget *window : {static_cast<QWidget *>(&main), static_cast<QWidget *>(&rights)}) {
        QCOMPARE(window->minimumSize(), NeededSize(*window, window->size()));
        window->resize(100, 100); // a window manager or a user asking for less
        QCOMPARE(window->size(), window->minimumSize());
    }
}

QTEST_MAIN(PlaceWindowTest)
#include "place_window_test.moc"
