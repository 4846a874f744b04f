// The rights window, opened from the copyright sign of the main window.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "window_test_support.h"
#include "windows/frm_copy_right.h"
#include "windows/frm_ohmette.h"
#include "windows/place_window.h"

using Log = std::vector<std::string>;

// Drives the rights window with real mouse and key events and reads back its controls, its notice
// text and its lifetime. Tests that start from the main window go through OpenFrom, which clicks
// the sign and then looks for the result among the application's top-level widgets; the two that
// need only the rights window construct it directly. Each test builds its own script and windows.
// The one thing they share is that top-level list, so cleanup must empty it between tests, or a
// window left open would spoil the count in the next OpenFrom.
class FrmCopyRightTest : public QObject {
    Q_OBJECT

    // The open rights windows, wherever they are.
    static QList<frmCopyRight *> RightsWindows()
    {
        QList<frmCopyRight *> found;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // Only visible windows count: one that was closed but is not yet destroyed is passed
            // over, so a reopened window can be told from its predecessor.
            if (auto *rights = qobject_cast<frmCopyRight *>(widget);
                rights != nullptr && rights->isVisible()) {
                found << rights;
            }
        }
        return found;
    }

    // Gives null both when no rights window is open and when there are two or more, so a caller's
    // null check also catches duplicates. The click is delivered before ClickOn returns, so no
    // wait is needed before looking. The main window need not be shown for this.
    static frmCopyRight *OpenFrom(frmOhmette &main)
    {
        ClickOn(main.findChild<QLabel *>(QStringLiteral("lblCopyRight")));
        const auto windows = RightsWindows();
        return windows.size() == 1 ? windows.front() : nullptr;
    }

    // The main window has a label of this same name; passing the rights window keeps the search
    // inside it. The pointer is dereferenced, so callers check it for null first.
    static QString Notice(const frmCopyRight *window)
    {
        return Control<QLabel>(*window, "lblCopyRight")->text();
    }

private slots:
    void cleanup();
    void opensPlacedWithCopyrightSelected();
    void controlsAreWhereTheDesignPutsThem();
    void contactThenCreditsKeepsTheContactNotice();
    void doneThenReopenStartsOnCopyright();
    void twoClicksOnTheSignGiveOneWindow();
    void enterRightAfterOpeningEndsTheProgram();
    void closingTheMainWindowFirstKeepsTheProgramAlive();
    void optionButtonsShowOnADarkPalette();
};

void FrmCopyRightTest::cleanup()
{
    // Qt Test calls this slot by its name after each test function, also after one that a failed
    // check left early.
    qDeleteAll(RightsWindows());
}

void FrmCopyRightTest::opensPlacedWithCopyrightSelected()
{
    ScriptedQtServices services;
    frmOhmette main(services);
    main.show();
    frmCopyRight *rights = OpenFrom(main);
    QVERIFY(rights != nullptr);
    QCOMPARE(rights->windowTitle(), QStringLiteral("Citations and Rights"));
    // The placement rule covers the whole window with its frame, so the frame geometry is compared
    // and not the client area.
    QCOMPARE(rights->frameGeometry(), PlacementRect(rights->screen()->availableGeometry()));
    QVERIFY(Control<QRadioButton>(*rights, "optCopyRight")->isChecked());
    QCOMPARE(Notice(rights), QString::fromLatin1(frmCopyRight::kRightsNotice));
    // Opening the window neither beeps nor asks anything: each of those would leave a line in the
    // log.
    QVERIFY(services.script.Log().empty());
}

void FrmCopyRightTest::controlsAreWhereTheDesignPutsThem()
{
    ScriptedQtServices services;
    // Never shown or loaded, so the places checked here are those the constructor sets.
    frmCopyRight rights(services);
    QCOMPARE(Control<QPushButton>(rights, "cmdDone")->geometry(), QRect(24, 208, 81, 33));
    QCOMPARE(Control<QPushButton>(rights, "cmdDone")->text(), QStringLiteral("&Done"));
    QCOMPARE(Control<QRadioButton>(rights, "Option1")->geometry(), QRect(32, 80, 81, 33));
    QCOMPARE(Control<QRadioButton>(rights, "Option1")->text(), QStringLiteral("Contact"));
    QCOMPARE(Control<QRadioButton>(rights, "optCredits")->geometry(), QRect(32, 48, 81, 33));
    QCOMPARE(Control<QRadioButton>(rights, "optCopyRight")->geometry(), QRect(32, 16, 81, 33));
    QCOMPARE(Control<QPushButton>(rights, "cmdexit")->geometry(), QRect(24, 256, 81, 33));
    QCOMPARE(Control<QPushButton>(rights, "cmdexit")->text(), QStringLiteral("E&xit Program"));
    // The label's height is left out because it follows the length of the notice.
    QCOMPARE(Control<QLabel>(rights, "lblCopyRight")->pos(), QPoint(152, 24));
    QCOMPARE(Control<QLabel>(rights, "lblCopyRight")->width(), 227);

    // Tab order: cmdexit, then the three options, then Done.
    QWidget *widget = Control<QPushButton>(rights, "cmdexit");
    QStringList order;
    // TabChain cannot serve here: it passes over hidden widgets, and in a window that was never
    // shown it would find none to stop at. This walk tests the focus policy alone and ends after
    // five names.
    for (int i = 0; i < 5; ++i) {
        order << widget->objectName();
        do {
            widget = widget->nextInFocusChain();
        } while ((widget->focusPolicy() & Qt::TabFocus) == 0);
    }
    QCOMPARE(order, QStringList({"cmdexit", "optCopyRight", "optCredits", "Option1", "cmdDone"}));
}

void FrmCopyRightTest::contactThenCreditsKeepsTheContactNotice()
{
    ScriptedQtServices services;
    frmOhmette main(services);
    frmCopyRight *rights = OpenFrom(main);
    QVERIFY(rights != nullptr);

    // Contact comes first so that the notice differs from the opening one. Going straight to
    // Credits would leave the rights text standing whether Credits keeps the notice or resets it.
    ClickOn(Control<QRadioButton>(*rights, "Option1"));
    QCOMPARE(Notice(rights), QString::fromLatin1(frmCopyRight::kContactNotice));
    ClickOn(Control<QRadioButton>(*rights, "optCredits"));
    QVERIFY(Control<QRadioButton>(*rights, "optCredits")->isChecked());
    QCOMPARE(Notice(rights), QString::fromLatin1(frmCopyRight::kContactNotice));
    ClickOn(Control<QRadioButton>(*rights, "optCopyRight"));
    QCOMPARE(Notice(rights), QString::fromLatin1(frmCopyRight::kRightsNotice));

    // The notice grows downward to show all of its text.
    auto *notice = Control<QLabel>(*rights, "lblCopyRight");
    QCOMPARE(notice->height(), notice->heightForWidth(notice->width()));
}

void FrmCopyRightTest::doneThenReopenStartsOnCopyright()
{
    ScriptedQtServices services;
    frmOhmette main(services);
    frmCopyRight *rights = OpenFrom(main);
    QVERIFY(rights != nullptr);
    // A QPointer turns null when its object is destroyed, where the plain pointer would dangle.
    // QTRY_VERIFY below runs the event loop while it waits, which a deferred deletion needs.
    QPointer<frmCopyRight> first = rights;
    ClickOn(Control<QRadioButton>(*rights, "Option1"));
    ClickOn(Control<QPushButton>(*rights, "cmdDone"));
    QTRY_VERIFY(first.isNull()); // destroyed, not merely hidden

    rights = OpenFrom(main);
    QVERIFY(rights != nullptr);
    QVERIFY(Control<QRadioButton>(*rights, "optCopyRight")->isChecked());
    QCOMPARE(Notice(rights), QString::fromLatin1(frmCopyRight::kRightsNotice));
}

void FrmCopyRightTest::twoClicksOnTheSignGiveOneWindow()
{
    ScriptedQtServices services;
    frmOhmette main(services);
    main.show();
    frmCopyRight *rights = OpenFrom(main);
    QVERIFY(rights != nullptr);
    // Choosing Contact marks the window: if the second click loaded it afresh, the notice would be
    // back at the rights text. A second visible window would make OpenFrom return null and fail
    // the comparison.
    ClickOn(Control<QRadioButton>(*rights, "Option1"));
    QCOMPARE(OpenFrom(main), rights);
    QCOMPARE(Notice(rights), QString::fromLatin1(frmCopyRight::kContactNotice)); // no fresh load
}

void FrmCopyRightTest::enterRightAfterOpeningEndsTheProgram()
{
    ScriptedQtServices services;
    frmOhmette main(services);
    main.show();
    frmCopyRight *rights = OpenFrom(main);
    QVERIFY(rights != nullptr);
    // Without an active window there is no focus widget, and the key press below would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(rights));
    QCOMPARE(QApplication::focusWidget(), Control<QPushButton>(*rights, "cmdexit"));
    ExpectProgramEnd([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
    // The beep is logged before End throws. No message entry stands between them, so the program
    // ends without asking.
    QCOMPARE(services.script.Log(), (Log{"beep", "end"}));
}

void FrmCopyRightTest::closingTheMainWindowFirstKeepsTheProgramAlive()
{
    ScriptedQtServices services;
    frmOhmette main(services);
    main.show();
    frmCopyRight *rights = OpenFrom(main);
    QVERIFY(rights != nullptr);

    // The program's own event loop decides when it ends: it must still run
    // after the main window closes, and stop once the rights window does.
    bool rightsOpenAtQuit = false;
    connect(qApp, &QCoreApplication::aboutToQuit, this,
            [&] { rightsOpenAtQuit = !RightsWindows().isEmpty(); });
    // The timers fire only inside exec() below: the main window closes at once, the rights window
    // about 100 ms later.
    QTimer closeMain;
    closeMain.setSingleShot(true);
    connect(&closeMain, &QTimer::timeout, &main, &QWidget::close);
    closeMain.start(0);
    QTimer closeRights;
    closeRights.setSingleShot(true);
    connect(&closeRights, &QTimer::timeout, rights, &QWidget::close);
    closeRights.start(100);
    // If neither closing ends the loop, this ends it after five seconds with code 1, so the test
    // fails instead of hanging.
    QTimer giveUp;
    giveUp.setSingleShot(true);
    connect(&giveUp, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    giveUp.start(5000);

    // Code 0 means the loop ended by itself and not through giveUp. If it had ended with the main
    // window, the rights window would still have been open at aboutToQuit, and the flag would be
    // true.
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!rightsOpenAtQuit);
}

// On a dark palette the option buttons' round indicators stand out from the
// window, not only their captions.
void FrmCopyRightTest::optionButtonsShowOnADarkPalette()
{
    const QPalette before = QApplication::palette();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
    dark.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEE));
    QApplication::setPalette(dark);
    ScriptedQtServices services;
    frmCopyRight rights(services);
    rights.Load();
    auto *credits = rights.findChild<QRadioButton *>(QStringLiteral("optCredits"));
    QStyleOptionButton option;
    // Copies the widget's size, state and palette, from which the style works out where the
    // indicator lies inside the button.
    option.initFrom(credits);
    const QRect indicator =
        credits->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, credits);
    const QImage image = credits->grab().toImage();
    int standingOut = 0;
    for (int y = indicator.top(); y <= indicator.bottom(); ++y) {
        for (int x = indicator.left(); x <= indicator.right(); ++x) {
            // Counts pixels clearly lighter than the window colour. 0x35 is 53, so lightness must
            // exceed 101: the text colour 0xEE (238) counts, the base colour 0x2D (45) does not.
            standingOut += static_cast<int>(QColor(image.pixel(x, y)).lightness() - 0x35 > 48);
        }
    }
    // Restored before the check, because a failing QVERIFY2 returns at once and would leave the
    // dark palette to whatever runs next.
    QApplication::setPalette(before);
    // The outline's circle: a few dozen pixels at least.
    QVERIFY2(standingOut >= 20, qPrintable(QString::number(standingOut)));
}

// Creates the QApplication and runs the private slots. The class is declared in a .cpp file, so
// its moc output has to be included below.
QTEST_MAIN(FrmCopyRightTest)
#include "frm_copy_right_test.moc"
