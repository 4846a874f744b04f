// The main window on screens from a 7-inch display to 4K: whatever takes
// the focus lies wholly in view, on every page and at every size; Page Down
// scrolls the client area from any button; the pages take the room the
// window has, beside the design where a page fits there and below it where
// not. CTest runs it again at 200 % and with a font of 1.5 times the size.
#include <utility>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

#include "window_test_support.h"
#include "windows/frm_ohmette.h"
#include "windows/place_window.h"

namespace {

// The client area the placement rule leaves on a screen of that size (no
// frame on this platform), in logical pixels.
QSize RuleClient(int width, int height)
{
    return PlacementRect(QRect(0, 0, width, height)).size();
}

// What takes the focus for the user: a number box's editor stands for its box.
QWidget *FocusedControl()
{
    QWidget *focus = QApplication::focusWidget();
    if (auto *box = qobject_cast<QAbstractSpinBox *>(focus->parentWidget())) {
        return box;
    }
    if (auto *box = qobject_cast<QComboBox *>(focus->parentWidget())) {
        return box;
    }
    return focus;
}

} // namespace

class ClientAreaTest : public QObject {
    Q_OBJECT

private slots:
    void everyFocusLiesWhollyInView_data();
    void everyFocusLiesWhollyInView();
    void pageDownScrollsFromAButton();
    void pagesTakeTheRoomTheWindowHas();
    void everyPageFitsBesideOnANetbook_data();
    void everyPageFitsBesideOnANetbook();
};

void ClientAreaTest::everyFocusLiesWhollyInView_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("800 x 480, placed by the rule") << RuleClient(800, 480);
    QTest::newRow("800 x 480, maximised under a title bar") << QSize(800, 456);
    QTest::newRow("1024 x 600, placed by the rule") << RuleClient(1024, 600);
    QTest::newRow("1366 x 768, placed by the rule") << RuleClient(1366, 768);
    QTest::newRow("1920 x 1080 at 200 %, placed by the rule") << RuleClient(960, 540);
    QTest::newRow("3840 x 2160 at 200 %, placed by the rule") << RuleClient(1920, 1080);
}

void ClientAreaTest::everyFocusLiesWhollyInView()
{
    QFETCH(QSize, client);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(client);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ShowLongStringsPlan(window, services);
    QCOMPARE(window.size(), client);
    auto *scroll = Control<QScrollArea>(window, "scrClient");
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    // Tab from Exit Program round to it on every page; with a screen reader
    // active the figures take the focus too.
    for (const bool reader : {false, true}) {
        QAccessible::setActive(reader);
        for (int page = 0; page < pages->count(); ++page) {
            pages->setCurrentIndex(page);
            Control(window, "cmdExit")->setFocus(Qt::TabFocusReason);
            int steps = 0;
            do {
                QWidget *control = FocusedControl();
                const QRect shown(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size());
                QVERIFY2(scroll->viewport()->rect().contains(shown),
                         qPrintable(QStringLiteral("%1 on page %2 at %3, with%4 a reader")
                                        .arg(control->objectName())
                                        .arg(page)
                                        .arg(QStringLiteral("(%1, %2, %3 x %4)")
                                                 .arg(shown.x())
                                                 .arg(shown.y())
                                                 .arg(shown.width())
                                                 .arg(shown.height()))
                                        .arg(reader ? "" : "out")));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } while (FocusedControl() != Control(window, "cmdExit") && ++steps < 200);
            QVERIFY(steps < 200);
        }
    }
    QAccessible::setActive(false);
}

void ClientAreaTest::pageDownScrollsFromAButton()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(RuleClient(800, 480));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ShowLongStringsPlan(window, services);
    QScrollBar *bar = Control<QScrollArea>(window, "scrClient")->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    // From Exit Program up to the top, down to the end of the plan, and back.
    auto *exit = Control(window, "cmdExit");
    exit->setFocus(Qt::TabFocusReason);
    for (const auto &[key, end] : {std::pair{Qt::Key_PageUp, 0}, std::pair{Qt::Key_PageDown, bar->maximum()},
                                   std::pair{Qt::Key_PageUp, 0}}) {
        for (int press = 0; press < 20 && bar->value() != end; ++press) {
            QTest::keyClick(exit, key);
        }
        QCOMPARE(bar->value(), end);
    }
}

void ClientAreaTest::pagesTakeTheRoomTheWindowHas()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    ShowLongStringsPlan(window, services);
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    auto *design = Control(window, "pnlDesign");
    auto *scroll = Control<QScrollArea>(window, "scrClient");
    const auto roomAt = [&](QSize client) {
        window.resize(client);
        // The platform answers the resize on the event loop.
        (void)QTest::qWaitFor([&] { return scroll->size() == client; });
        QApplication::processEvents();
        return QRect(pages->mapTo(scroll->widget(), QPoint(0, 0)), pages->size());
    };

    // Where a page fits beside the design, the pages run from its right to
    // the window's right edge and down to the buttons at the bottom.
    const QRect large = roomAt(RuleClient(1366, 768));
    QVERIFY(large.left() >= design->width());
    QVERIFY(window.width() - large.right() < 30);
    const QRect larger = roomAt(RuleClient(1920, 1080));
    QVERIFY(larger.width() > large.width());
    // Down to the buttons under them, at the window's bottom.
    QVERIFY(scroll->widget()->height() - larger.bottom() < 80);
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    // The strings' whole plan shows on the page: the last line of it too.
    const QWidget *lastLine = Control(window, "lblNoParallel");
    QVERIFY(pages->rect().contains(QRect(lastLine->mapTo(pages, QPoint(0, 0)), lastLine->size())));

    // On a 7-inch display the pages take the whole width below the design,
    // and the window scrolls only up and down.
    const QRect small = roomAt(RuleClient(800, 480));
    QVERIFY(small.top() >= design->height());
    QVERIFY(small.width() > window.width() - 60);
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
}

void ClientAreaTest::everyPageFitsBesideOnANetbook_data()
{
    QTest::addColumn<QSize>("client");
    QTest::newRow("1024 x 600, placed by the rule") << RuleClient(1024, 600);
    // openbox's frame takes a pixel each side and its title bar.
    QTest::newRow("1024 x 600 in openbox's frame") << RuleClient(1024, 600) - QSize(2, 25);
}

// On a 1024 x 600 netbook every page stands beside the design and asks for
// no more width than it has there, whatever the worst-case page's lists
// hold: the window neither scrolls sideways for a page nor moves the pages
// below the design as one is turned to. (The lists give way to the room
// there is, their choices cut short.)
void ClientAreaTest::everyPageFitsBesideOnANetbook()
{
    QFETCH(QSize, client);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(client);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Calculate(window, services, {"12", "2", "0.015"});
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    const int designWidth = Control(window, "pnlDesign")->width();
    const auto check = [&](const QString &what) {
        QApplication::processEvents();
        const QWidget *page = pages->currentWidget();
        QVERIFY2(pages->mapTo(&window, QPoint(0, 0)).x() >= designWidth,
                 qPrintable(what + QStringLiteral(": the pages went below the design")));
        QVERIFY2(page->minimumSizeHint().width() <= page->width(),
                 qPrintable(QStringLiteral("%1: %2 px asked, %3 px given")
                                .arg(what)
                                .arg(page->minimumSizeHint().width())
                                .arg(page->width())));
    };
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        check(pages->tabText(page));
    }
    pages->setCurrentIndex(1);
    for (const char *name : {"cboSupply", "cboLed"}) {
        auto *list = Control<QComboBox>(window, name);
        for (int choice = 0; choice < list->count(); ++choice) {
            list->setCurrentIndex(choice);
            check(list->currentText());
        }
    }
}

QTEST_MAIN(ClientAreaTest)
#include "client_area_test.moc"
