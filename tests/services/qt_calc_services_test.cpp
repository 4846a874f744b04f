// The Qt binding of the services, with real dialogs on the offscreen
// platform, answered from the test as a user would answer them.
#include <functional>

#include <malloc.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QIcon>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "services/message_text.h"
#include "services/qt_calc_services.h"

using ledcalc::IDNO;
using ledcalc::IDYES;

// Drives the Qt services through real modal dialogs and checks both what the user would see and
// what the caller gets back. Asking for a value or showing a message blocks in the dialog's own
// event loop, so each test first arms a timer that acts on the dialog from inside that loop, and
// only then makes the call. The action copies what it saw into the test's locals, and the checks
// on these follow once the call has returned. Data-driven cases take their rows from the function
// of the same name ending in _data. The last test repeats whole dialogs and watches the heap.
class QtCalcServicesTest : public QObject {
    Q_OBJECT

    // Runs the action on the next modal dialog as soon as it shows.
    static void WhenDialogShows(std::function<void(QWidget *)> action, int pollMilliseconds = 10)
    {
        auto *poll = new QTimer(qApp);
        connect(poll, &QTimer::timeout, poll, [poll, action = std::move(action)] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                // The timer is still inside its own signal here, and the running lambda belongs to
                // that connection, so deletion has to wait for a later event.
                poll->deleteLater();
                // Stopped before the action runs, because an action may process events itself and
                // a second timeout would then answer the same dialog twice.
                poll->stop();
                action(dialog);
            }
        });
        poll->start(pollMilliseconds);
    }

    // Works for prompts and message boxes alike, as both keep their buttons in a QDialogButtonBox.
    // The dialog must have one, and it must hold the button asked for.
    static QPushButton *ButtonOf(QWidget *dialog, QDialogButtonBox::StandardButton which)
    {
        return dialog->findChild<QDialogButtonBox *>()->button(which);
    }

    // The dialog on the screen and painted, buttons and icons and all, as a
    // user sees it before answering: what a dialog keeps is made then.
    static void SeenAsAUserSeesIt(QWidget *dialog)
    {
        // Waiting processes events, which is why the poll is stopped beforehand. A failed check
        // returns from this helper only, and the caller goes on to answer the dialog, so the
        // blocking call still ends.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        dialog->repaint();
    }

    // Arms the answer, then blocks in ShowMessage until the answer has closed the box. Answers may
    // therefore capture the caller's locals by reference: they run before this function returns.
    static int AskYesNo(QtCalcServices &services, int style, std::function<void(QMessageBox *)> answer)
    {
        WhenDialogShows(
            [answer = std::move(answer)](QWidget *dialog) { answer(qobject_cast<QMessageBox *>(dialog)); });
        return services.ShowMessage("Proceed?", style, "Question", std::nullopt);
    }

private slots:
    void askValueReturnsWhatTheUserTyped();
    void askValueGivesTheEmptyTextWhenDismissed_data();
    void askValueGivesTheEmptyTextWhenDismissed();
    void messageBoxFollowsTheStyleFlags_data();
    void messageBoxFollowsTheStyleFlags();
    void yesNoBoxClosesOnlyByItsButtons();
    void iconsUnderTheFallbackThemeAreTheStylesOwn();
    void lineBreaksShowAsLineBreaks_data();
    void lineBreaksShowAsLineBreaks();
    void valueBoxesAreReadAndWrittenWhole();
    void dialogsShownAgainAndAgainHoldNoMemory();
};

void QtCalcServicesTest::askValueReturnsWhatTheUserTyped()
{
    QtCalcServices services;
    QString title;
    QString label;
    int maxLength = 0;
    WhenDialogShows([&](QWidget *dialog) {
        title = dialog->windowTitle();
        label = qobject_cast<QInputDialog *>(dialog)->labelText();
        auto *field = dialog->findChild<QLineEdit *>();
        maxLength = field->maxLength();
        QTest::keyClicks(field, QStringLiteral("12.5")); // replaces the selected default
        ButtonOf(dialog, QDialogButtonBox::Ok)->click();
    });
    // This call runs the action above, so title, label and maxLength hold their values only from
    // here on.
    QCOMPARE(services.AskValue("Enter Source Voltage", "Source Voltage", "0"), std::string("12.5"));
    QCOMPARE(title, QStringLiteral("Source Voltage"));
    QCOMPARE(label, QStringLiteral("Enter Source Voltage"));
    // 32767 is QLineEdit's own default, so the prompt must put no shorter limit on what can be
    // typed.
    QCOMPARE(maxLength, 32767);
}

void QtCalcServicesTest::askValueGivesTheEmptyTextWhenDismissed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Cancel button") << "cancel";
    QTest::newRow("Esc key") << "esc";
    QTest::newRow("frame's close box") << "close";
}

void QtCalcServicesTest::askValueGivesTheEmptyTextWhenDismissed()
{
    QFETCH(QString, how);
    QtCalcServices services;
    WhenDialogShows([how](QWidget *dialog) {
        // Typing first makes the three possible results differ: a dismissed prompt must give
        // neither the typed 7 nor the default 0, but the empty text.
        QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("7"));
        if (how == QLatin1String("cancel")) {
            ButtonOf(dialog, QDialogButtonBox::Cancel)->click();
        } else if (how == QLatin1String("esc")) {
            QTest::keyClick(dialog, Qt::Key_Escape);
        } else {
            dialog->close();
        }
    });
    QCOMPARE(services.AskValue("Enter Current in Amps", "Current", "0"), std::string());
}

void QtCalcServicesTest::messageBoxFollowsTheStyleFlags_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("noIsDefault");

    // The style is a sum of flags: 276 is 4 for Yes/No, 16 for the stop icon and 256 for the
    // second button as default. In the next row 308 is 4 + 48 + 256, where 48 is the exclamation
    // icon.
    QTest::newRow("entry error: Yes/No, stop, No default") << 276 << int(QMessageBox::Critical) << true;
    QTest::newRow("disclaimer: Yes/No, exclamation, No default") << 308 << int(QMessageBox::Warning) << true;
    QTest::newRow("plain Yes/No, Yes default") << 4 << int(QMessageBox::NoIcon) << false;
}

void QtCalcServicesTest::messageBoxFollowsTheStyleFlags()
{
    QFETCH(int, style);
    QFETCH(int, icon);
    QFETCH(bool, noIsDefault);
    QtCalcServices services;

    // Each style is shown twice, once for each answer, so that a result fixed to one button cannot
    // pass.
    for (const int button : {IDYES, IDNO}) {
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        QList<QMessageBox::StandardButton> shownButtons;
        // Both button pointers are only compared with each other after the box has been answered,
        // never followed, so it does not matter whether the buttons still exist by then.
        QAbstractButton *shownDefault = nullptr;
        QAbstractButton *no = nullptr;
        const int answer = AskYesNo(services, style, [&](QMessageBox *box) {
            shownIcon = box->icon();
            for (QAbstractButton *b : box->buttons()) {
                shownButtons << box->standardButton(b);
            }
            shownDefault = box->defaultButton();
            no = box->button(QMessageBox::No);
            box->button(button == IDYES ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QCOMPARE(answer, button);
        QCOMPARE(int(shownIcon), icon);
        QCOMPARE(shownButtons.size(), 2);
        // Membership is checked rather than position, because the order of the buttons depends on
        // the platform's style.
        QVERIFY(shownButtons.contains(QMessageBox::Yes) && shownButtons.contains(QMessageBox::No));
        QCOMPARE(shownDefault == no, noIsDefault);
    }
}

void QtCalcServicesTest::yesNoBoxClosesOnlyByItsButtons()
{
    QtCalcServices services;
    bool stillOpen = false;
    // By default QMessageBox takes a lone No button as its escape button, so Esc could also end in
    // IDNO. The answer alone would not show which key closed the box, hence the separate
    // stillOpen.
    const int answer = AskYesNo(services, 276, [&](QMessageBox *box) {
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        // Lets any closing that was merely queued take effect before the box is looked at.
        QCoreApplication::processEvents();
        stillOpen = box->isVisible() && QApplication::activeModalWidget() == box;
        QTest::keyClick(box, Qt::Key_Return); // Enter takes the default, No
    });
    QVERIFY(stillOpen);
    QCOMPARE(answer, IDNO);
}

void QtCalcServicesTest::iconsUnderTheFallbackThemeAreTheStylesOwn()
{
    // Under "hicolor" the box skips the theme search but must look the same:
    // the style's own icon, and the search paths as they were afterwards.
    const QString theme = QIcon::themeName();
    QIcon::setThemeName(QStringLiteral("hicolor"));
    // Read after the theme is switched, so that the later comparison sees only what showing the
    // box did to the paths.
    const QStringList searchPaths = QIcon::themeSearchPaths();

    QtCalcServices services;
    QImage shown;
    QImage expected;
    AskYesNo(services, 308, [&](QMessageBox *box) {
        shown = box->iconPixmap().toImage();
        // The expected picture is made while the box is alive, from its own style, icon size and
        // pixel ratio, since images of different sizes would not compare equal.
        const int size = box->style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, box);
        expected = box->style()
                       ->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, box)
                       .pixmap(QSize(size, size), box->devicePixelRatio())
                       .toImage();
        box->button(QMessageBox::Yes)->click();
    });
    QCOMPARE(QIcon::themeSearchPaths(), searchPaths);
    // Put back before the picture checks, as a failing check leaves the test at once.
    QIcon::setThemeName(theme);
    // Two null images compare equal, so without this a box with no icon could pass where the style
    // gave none either.
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, expected);
}

void QtCalcServicesTest::lineBreaksShowAsLineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("CR LF") << "a\r\nb"
                           << "a\nb";
    QTest::newRow("LF CR") << "a\n\rb"
                           << "a\nb";
    QTest::newRow("lone LF") << "a\nb"
                             << "a\nb";
    QTest::newRow("lone CR") << "a\rb"
                             << "a\nb";
    // Shows that LF CR counts as a pair. If only CR LF were paired, this text would split into LF,
    // CR LF and CR and give three breaks instead of two.
    QTest::newRow("LF CR LF CR is two breaks") << "a\n\r\n\rb"
                                               << "a\n\nb";
    QTest::newRow("CR LF CR LF is two breaks") << "a\r\n\r\nb"
                                               << "a\n\nb";
    QTest::newRow("LF LF is two breaks") << "a\n\nb"
                                         << "a\n\nb";
    QTest::newRow("trailing CR LF") << "a\r\n"
                                    << "a\n";
}

void QtCalcServicesTest::lineBreaksShowAsLineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    // The function is checked by itself first, then the same text goes through ShowMessage to show
    // that the box really uses the normalised form.
    QCOMPARE(NormaliseLineBreaks(text), shown);

    QtCalcServices services;
    QString boxText;
    WhenDialogShows([&](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        boxText = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    services.ShowMessage(text.toStdString(), 276, "Entry Error", std::nullopt);
    QCOMPARE(boxText, shown);
}

void QtCalcServicesTest::valueBoxesAreReadAndWrittenWhole()
{
    QtCalcServices services;
    QCOMPARE(services.BoxText(ledcalc::ValueBox::Ohms),
             std::string()); // before the window hands its boxes over

    QWidget window;
    QtCalcServices::ValueBoxes boxes{};
    for (auto &box : boxes) {
        // The window is the parent and deletes the fields when it goes out of scope.
        box = new QLineEdit(&window);
    }
    services.SetValueBoxes(boxes);
    services.SetBoxText(ledcalc::ValueBox::Current, "0.02");
    // The array's order matters: Current is the box at index 3 and SourceVoltage the one at index
    // 0.
    QCOMPARE(boxes[3]->text(), QStringLiteral("0.02"));
    boxes[0]->setText(QStringLiteral("5\u00E9 V"));
    // The text comes back as UTF-8: the four characters typed become five bytes, as U+00E9 takes
    // two.
    QCOMPARE(services.BoxText(ledcalc::ValueBox::SourceVoltage), std::string("5\xC3\xA9 V"));
}

// A prompt and a Yes/No box shown a few hundred times each, answered as a
// user answers them, leave the live heap (glibc's count of bytes in use) as
// it was: a user who calculates for days must not see the program grow.
void QtCalcServicesTest::dialogsShownAgainAndAgainHoldNoMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps its own books, not glibc's");
#endif
    QtCalcServices services;
    const auto askAndAnswer = [&services] {
        WhenDialogShows(
            [](QWidget *dialog) {
                SeenAsAUserSeesIt(dialog);
                QTest::keyClicks(dialog->findChild<QLineEdit *>(), QStringLiteral("0.015"));
                ButtonOf(dialog, QDialogButtonBox::Ok)->click();
            },
            0);
        QCOMPARE(services.AskValue("Enter Current in Amps", "Current", "0"), std::string("0.015"));
    };
    const auto offerAndAnswer = [&services] {
        WhenDialogShows(
            [](QWidget *dialog) {
                SeenAsAUserSeesIt(dialog);
                ButtonOf(dialog, QDialogButtonBox::Yes)->click();
            },
            0);
        QCOMPARE(services.ShowMessage("Value must not be zero, less than zero or a letter.\r\nDo you wish to "
                                      "correct it?",
                                      276, "Entry Error", std::nullopt),
                 IDYES);
    };

    // The first showings fill what Qt keeps once for good: fonts, styles.
    constexpr int kWarmUp = 20;
    for (int i = 0; i < kWarmUp; ++i) {
        askAndAnswer();
        offerAndAnswer();
    }
    constexpr int kShowings = 300;
    // Taken after the warm-up, so that one-time caches are already in the count.
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < kShowings; ++i) {
        askAndAnswer();
        offerAndAnswer();
    }
    // Objects given to deleteLater, such as the poll timers, still count as used bytes until their
    // deletion event is delivered.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Both counts become doubles before the subtraction, because an unsigned difference would wrap
    // to a huge number if the heap had shrunk. The divisor is 600, two dialogs in each of 300
    // rounds.
    const double bytesPerShowing =
        (static_cast<double>(mallinfo2().uordblks) - static_cast<double>(before)) / (2.0 * kShowings);
    // Leaves room for small shifts in the heap: less than 512 bytes a showing, or 307,200 over all
    // 600.
    QVERIFY2(bytesPerShowing < 512, qPrintable(QStringLiteral("%1 bytes per showing").arg(bytesPerShowing)));
}

QTEST_MAIN(QtCalcServicesTest)
#include "qt_calc_services_test.moc"
