// The main window on screens from a 7-inch display to 4K: whatever takes
// the focus lies wholly in view, on every page and at every size, in the
// page's own scroll area and in the window's; a long page scrolls in its
// tab, with the tabs and the buttons under them in view; Page Down scrolls
// the client area from any button; the pages take the room the window has,
// beside the design where a page fits there and below it where not. CTest
// runs it again at 200 % and with a font of 1.5 times the size.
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

// Where a widget lies in a scroll area's view.
QRect ShownIn(const QWidget &widget, const QScrollArea &area)
{
    return {widget.mapTo(area.viewport(), QPoint(0, 0)), widget.size()};
}

// The first scroll area round the widget whose view cuts it off, by name;
// empty where every view round it shows it whole.
QString ViewCuttingOff(const QWidget &widget)
{
    for (QWidget *above = widget.parentWidget(); above != nullptr; above = above->parentWidget()) {
        const auto *area = qobject_cast<QScrollArea *>(above);
        if (area != nullptr && !area->viewport()->rect().contains(ShownIn(widget, *area))) {
            const QRect shown = ShownIn(widget, *area);
            return QStringLiteral("%1 at (%2, %3, %4 x %5)")
                .arg(area->objectName())
                .arg(shown.x())
                .arg(shown.y())
                .arg(shown.width())
                .arg(shown.height());
        }
    }
    return {};
}

// Chooses the LED the worst-case page lists under that colour.
void ChooseLed(const QWidget &window, const QString &colour)
{
    auto *led = Control<QComboBox>(window, "cboLed");
    const int index = led->findText(colour, Qt::MatchStartsWith);
    QVERIFY(index >= 0);
    led->setCurrentIndex(index);
}

} // namespace

class ClientAreaTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QAccessible::setActive(false); }
    void everyFocusLiesWhollyInView_data();
    void everyFocusLiesWhollyInView();
    void aLongPageScrollsInItsTab_data();
    void aLongPageScrollsInItsTab();
    void pageDownScrollsFromAButton_data();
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
                const QString cutOff = ViewCuttingOff(*control);
                QVERIFY2(cutOff.isEmpty(),
                         qPrintable(QStringLiteral("%1 on page %2 cut off by %3, with%4 a reader")
                                        .arg(control->objectName())
                                        .arg(page)
                                        .arg(cutOff)
                                        .arg(reader ? "" : "out")));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            } while (FocusedControl() != Control(window, "cmdExit") && ++steps < 200);
            QVERIFY(steps < 200);
        }
    }
    QAccessible::setActive(false);
}

void ClientAreaTest::aLongPageScrollsInItsTab_data()
{
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("supply");
    QTest::addColumn<QString>("led");
    QTest::addColumn<int>("seriesLeds"); // on the Driver page; none shows the worst case
    QTest::addColumn<QString>("page");
    QTest::newRow("Driver: three white LEDs on a car") << QStringList{"12", "3.2", "0.02"} << "12 V car"
                                                       << "White" << 3 << "pgDriver";
    QTest::newRow("worst case with its battery section")
        << QStringList{"4.5", "2", "0.015"} << "Three AA cells"
        << "Red" << 0 << "pgWorstCase";
}

// At 1280 x 800 the page is taller than the window: it scrolls in its tab,
// and as Tab walks down to the page's end (with a screen reader active, so
// that every figure is a stop) the tabs and the buttons under them stay in
// view beside the focus, while the window itself never scrolls.
void ClientAreaTest::aLongPageScrollsInItsTab()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, supply);
    QFETCH(QString, led);
    QFETCH(int, seriesLeds);
    QFETCH(QString, page);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(RuleClient(1280, 800));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const QString &value : typed) {
        services.script.Type(value.toStdString());
    }
    ClickOn(Control(window, "txtSourceVoltage"));
    auto *pages = Control<QTabWidget>(window, "tabAdvice");
    pages->setCurrentIndex(1);
    ChooseSupply(window, supply);
    ChooseLed(window, led);
    if (seriesLeds > 0) {
        pages->setCurrentWidget(Control(window, "pgDriver"));
        TypeInto(Control<QAbstractSpinBox>(window, "txtSeriesLeds"), QString::number(seriesLeds));
    }
    QCOMPARE(pages->currentWidget(), Control(window, page.toLatin1().constData()));
    auto *own = Control<QScrollArea>(window, page.toLatin1().constData());
    auto *client = Control<QScrollArea>(window, "scrClient");
    QApplication::processEvents();
    QVERIFY(own->verticalScrollBar()->isVisible());
    QVERIFY(own->verticalScrollBar()->maximum() > own->verticalScrollBar()->pageStep());
    QVERIFY(!client->verticalScrollBar()->isVisible());
    QVERIFY(!client->horizontalScrollBar()->isVisible());

    const QList<QWidget *> frame{pages->tabBar(), Control(window, "cmdNewCalculation"),
                                 Control(window, "cmdCopyResults")};
    QAccessible::setActive(true);
    pages->tabBar()->setFocus(Qt::TabFocusReason);
    int steps = 0;
    do {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(ViewCuttingOff(*FocusedControl()).isEmpty());
        for (const QWidget *fixed : frame) {
            QVERIFY2(window.rect().contains(QRect(fixed->mapTo(&window, QPoint(0, 0)), fixed->size())),
                     qPrintable(fixed->objectName() + QStringLiteral(" out of view at ") +
                                FocusedControl()->objectName()));
            QVERIFY(ViewCuttingOff(*fixed).isEmpty());
        }
    } while (FocusedControl() != Control(window, "cmdCopyResults") && ++steps < 100);
    QAccessible::setActive(false);
    QVERIFY(steps < 100);
    // The page was scrolled, the window never.
    QVERIFY(own->verticalScrollBar()->value() > 0);
    QCOMPARE(client->verticalScrollBar()->value(), 0);
}

void ClientAreaTest::pageDownScrollsFromAButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("scrollsThePage");
    QTest::newRow("Exit Program, beside the design") << "cmdExit" << false;
    QTest::newRow("Copy Results, under the pages") << "cmdCopyResults" << true;
}

// On a 7-inch display with the strings' plan shown: from a button of the
// design the keys scroll the window; from a button under the pages they
// scroll the page shown, to its top or end, and then the window.
void ClientAreaTest::pageDownScrollsFromAButton()
{
    QFETCH(QString, button);
    QFETCH(bool, scrollsThePage);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.resize(RuleClient(800, 480));
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    ShowLongStringsPlan(window, services);
    QScrollBar *windowBar = Control<QScrollArea>(window, "scrClient")->verticalScrollBar();
    QScrollBar *pageBar = Control<QScrollArea>(window, "pgLedStrings")->verticalScrollBar();
    QVERIFY(windowBar->maximum() > 0);
    QVERIFY(pageBar->maximum() > 0);
    auto *pressed = Control(window, button.toLatin1().constData());
    pressed->setFocus(Qt::TabFocusReason);
    // Up to the top, down to the end, and back.
    for (const auto &[key, atEnd] : {std::pair{Qt::Key_PageUp, false}, std::pair{Qt::Key_PageDown, true},
                                     std::pair{Qt::Key_PageUp, false}}) {
        const int pageBefore = pageBar->value();
        for (int press = 0; press < 40; ++press) {
            QTest::keyClick(pressed, key);
        }
        QCOMPARE(windowBar->value(), atEnd ? windowBar->maximum() : 0);
        QCOMPARE(pageBar->value(), scrollsThePage ? (atEnd ? pageBar->maximum() : 0) : pageBefore);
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
    // The strings' whole plan shows on the page: the last line of it too,
    // with no need to scroll the page.
    QVERIFY(ViewCuttingOff(*Control(window, "lblNoParallel")).isEmpty());
    QVERIFY(!Control<QScrollArea>(window, "pgLedStrings")->verticalScrollBar()->isVisible());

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
