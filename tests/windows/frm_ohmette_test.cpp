// The main window at work: its placement, the disclaimer and how its clicks
// drive the calculation. Its controls as designed are frm_ohmette_design_test's.
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "window_test_support.h"
#include "windows/frm_ohmette.h"
#include "windows/place_window.h"

using ledcalc::IDNO;
using ledcalc::IDYES;
using Log = std::vector<std::string>;

// Drives the main window with simulated mouse and key events and checks what comes out: the text
// in its boxes and the ordered log of prompts, messages, beeps and program ends. The tests that
// need a window build a fresh one on their own ScriptedQtServices, so no log or queued answer
// carries over. Answers go into the script before the action that asks for them, because the
// prompts come up while that action is still running. Where the program would end, the test
// expects ProgramEnded or uses ExpectProgramEnd, then reads the log.
class FrmOhmetteTest : public QObject {
    Q_OBJECT

    QString Text(const frmOhmette &window, const char *name)
    {
        return Control<QLineEdit>(window, name)->text();
    }

private slots:
    void placementRuleCoversEightyFivePercentCentred();
    void loadPlacesTheWindowAndShowsTheDisclaimer();
    void noAtDisclaimerBeepsAndEndsBeforeShowing();
    void clickOnSourceVoltageRunsTheWholeChain();
    void clickOnOhmsOnlyBeeps();
    void clickOnWattageOrDrawingDoesNothing();
    void focusWithoutClickStartsNothing();
    void exitButtonBeepsAndEnds_data();
    void exitButtonBeepsAndEnds();
    void accessKeyAltXPressesExitFromAnywhere();
    void publicPropertiesReachTheChecker();
};

// The window takes 85 percent of the screen on both axes, with the rest split evenly around it. A
// width of 15360 gives 13056, and (15360 - 13056) / 2 gives a left edge of 1152.
void FrmOhmetteTest::placementRuleCoversEightyFivePercentCentred()
{
    const WindowPlacement twips = PlacementFor(15360, 11520); // 1024 x 768 pixels
    QCOMPARE(twips.Left, 1152.0F);
    QCOMPARE(twips.Top, 864.0F);
    QCOMPARE(twips.Width, 13056.0F);
    QCOMPARE(twips.Height, 9792.0F);

    // In pixels the results round to the nearest whole number: 768 x 0.85 = 652.8 becomes 653, and
    // the left edge of 76.8 becomes 77.
    QCOMPARE(PlacementRect(QRect(0, 0, 1024, 768)), QRect(77, 58, 870, 653));
    // The area's own origin is added to the centred offset, so the window stays clear of the
    // panel: (1050 - 892.5) / 2 = 78.75 rounds to 79, and the area starts at 30.
    QCOMPARE(PlacementRect(QRect(0, 30, 1920, 1050)), QRect(144, 30 + 79, 1632, 893)); // below a top panel
}

void FrmOhmetteTest::loadPlacesTheWindowAndShowsTheDisclaimer()
{
    ScriptedQtServices services;
    // Yes must be queued before Load, which puts up the disclaimer during the call.
    services.script.Press(IDYES);
    frmOhmette window(services);
    window.Load();

    // The rule describes the outer frame, so frameGeometry is compared and not the client area.
    QCOMPARE(window.frameGeometry(), PlacementRect(window.screen()->availableGeometry()));
    QCOMPARE(services.script.Log(), Log{"message Warning"});
    const auto &disclaimer = services.script.Messages().at(0);
    // The comparison is exact, down to the double space between sentences and the line feed before
    // each carriage return.
    QCOMPARE(
        disclaimer.text,
        std::string("A presumption has been made that the user has some electronics experience.  The author "
                    "is not responsible for any undesirable results or disasters resulting from using "
                    "information derived by this program.  By continuing, you hold the author harmless."
                    "\n\r\n\rDo you wish to continue?"));
    QCOMPARE(disclaimer.style, 308);
    // A failed QVERIFY returns from the test, so the optional is not dereferenced below when it is
    // empty.
    QVERIFY(disclaimer.help.has_value());
    QCOMPARE(disclaimer.help->file, std::string("DEMO.HLP"));
    QCOMPARE(disclaimer.help->context, 1000);
}

void FrmOhmetteTest::noAtDisclaimerBeepsAndEndsBeforeShowing()
{
    ScriptedQtServices services;
    services.script.Press(IDNO);
    frmOhmette window(services);
    // The end arrives as an exception out of Load itself, which lets the test go on to inspect the
    // log and the window.
    QVERIFY_THROWS_EXCEPTION(ProgramEnded, window.Load());
    // The log keeps the order of events, so this also proves that the beep comes before the end.
    QCOMPARE(services.script.Log(), (Log{"message Warning", "beep", "end"}));
    QVERIFY(!window.isVisible());
}

void FrmOhmetteTest::clickOnSourceVoltageRunsTheWholeChain()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    // One click asks for all three values in this order: source voltage, load voltage, current.
    services.script.TypeAll({"12", "2", "0.02"});
    ClickOn(Control(window, "txtSourceVoltage"));

    QCOMPARE(services.script.Log(), (Log{"ask Source Voltage", "ask Load Voltage", "ask Current"}));
    QCOMPARE(Text(window, "txtSourceVoltage"), QStringLiteral("12"));
    QCOMPARE(Text(window, "txtLoadVoltage"), QStringLiteral("2"));
    QCOMPARE(Text(window, "txtCurrent"), QStringLiteral("0.02"));
    // The drop is 12 - 2 = 10 V, the resistance 10 / 0.02 = 500 ohms and the power 10 x 0.02 = 0.2
    // W.
    QCOMPARE(Text(window, "txtVoltDrop"), QStringLiteral("10"));
    QCOMPARE(Text(window, "txtOhms"), QStringLiteral("500"));
    QCOMPARE(Text(window, "txtResistorWatts"), QStringLiteral("0.2"));

    // The later boxes enter the chain at their own step.
    services.script.TypeAll({"3", "0.01"});
    // Entering here asks for load voltage and current but keeps the 12 V source, so the drop
    // becomes 12 - 3 = 9 V.
    ClickOn(Control(window, "txtLoadVoltage"));
    services.script.Type("0.03");
    // The drop is calculated, not asked for, so a click on its box takes a single answer, the
    // current.
    ClickOn(Control(window, "txtVoltDrop"));
    services.script.Type("0.09");
    ClickOn(Control(window, "txtCurrent"));
    QCOMPARE(Text(window, "txtVoltDrop"), QStringLiteral("9"));
    // The last current typed counts: 9 / 0.09 = 100 ohms, with the 9 V drop unchanged since the
    // load voltage step.
    QCOMPARE(Text(window, "txtOhms"), QStringLiteral("100"));
    // An answer still queued would mean that a click had skipped one of its prompts.
    QVERIFY(services.script.Finished());
}

void FrmOhmetteTest::clickOnOhmsOnlyBeeps()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    // A known value in the box lets the last check show that the click neither clears nor
    // recalculates it.
    Control<QLineEdit>(window, "txtOhms")->setText(QStringLiteral("500"));
    ClickOn(Control(window, "txtOhms"));
    QCOMPARE(services.script.Log(), Log{"beep"});
    QCOMPARE(Text(window, "txtOhms"), QStringLiteral("500"));
}

void FrmOhmetteTest::clickOnWattageOrDrawingDoesNothing()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    ClickOn(Control(window, "txtResistorWatts"));
    ClickOn(Control(window, "picSchematic"));
    ClickOn(Control(window, "txtAbout"));
    ClickOn(Control(window, "lblOhms"));
    // One check at the end covers the four clicks, since a beep or prompt from any of them would
    // stay in the log.
    QVERIFY(services.script.Log().empty());
}

void FrmOhmetteTest::focusWithoutClickStartsNothing()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    // Without an active window there is no focus widget to send the keys to.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Tabbing moves the focus from control to control, so a prompt tied to gaining focus would
    // show up in the log.
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // A press that leaves the box before its release is no click either.
    QWidget *source = Control(window, "txtSourceVoltage");
    QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
    // The release goes to the same box but lies 5 pixels beyond its corner.
    QTest::mouseRelease(source, Qt::LeftButton, {}, source->rect().bottomRight() + QPoint(5, 5));
    QVERIFY(services.script.Log().empty());
}

void FrmOhmetteTest::exitButtonBeepsAndEnds_data()
{
    // The test function matches these strings literally: "click" uses the mouse, "Return" the
    // Return key, and any other value is sent as Space.
    QTest::addColumn<QString>("press");
    QTest::newRow("mouse click") << "click";
    QTest::newRow("Enter while it holds the focus") << "Return";
    QTest::newRow("Space while it holds the focus") << "Space";
}

void FrmOhmetteTest::exitButtonBeepsAndEnds()
{
    QFETCH(QString, press);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    const auto pressExit = [&] {
        if (press == QLatin1String("click")) {
            ClickOn(Control(window, "cmdExit"));
        } else {
            // The key goes to whatever holds the focus, and the test never sets it, so these rows
            // also require Exit to have the focus when the window opens.
            QTest::keyClick(QApplication::focusWidget(),
                            press == QLatin1String("Return") ? Qt::Key_Return : Qt::Key_Space);
        }
    };
    // The press is handed over as a callable because the end has to be caught while the click is
    // being handled.
    ExpectProgramEnd(pressExit);
    QCOMPARE(services.script.Log(), (Log{"beep", "end"}));
}

void FrmOhmetteTest::accessKeyAltXPressesExitFromAnywhere()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus is put on another control first, so the key can reach Exit only through its access
    // key.
    Control(window, "txtResistorWatts")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);

    // A button shows itself pressed and clicks a moment later; the window
    // goes before that moment, so the click (and its end) never comes here.
    auto *exit = Control<QPushButton>(window, "cmdExit");
    QVERIFY(exit->isDown());
}

void FrmOhmetteTest::publicPropertiesReachTheChecker()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    // setProperty returns true only for a property declared on the class; an unknown name would be
    // stored as a dynamic property and return false.
    QVERIFY(window.setProperty("Entry", QStringLiteral("1.2.3")));
    QVERIFY(QMetaObject::invokeMethod(&window, "Sniff"));
    // The second point makes the entry invalid: it counts as one error and beeps once, while the
    // number read is the leading part, 1.2.
    QCOMPARE(window.property("ErrorCounter").toFloat(), 1.0F);
    QCOMPARE(window.property("EntryNumber").toFloat(), 1.2F);
    QCOMPARE(services.script.Log(), Log{"beep"});
    QVERIFY(window.setProperty("Ohms", 220.0F));
    // The C++ getter has to see the value written through the property system, so both must share
    // the same storage.
    QCOMPARE(window.Ohms(), 220.0F);
}

// QTEST_MAIN creates the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(FrmOhmetteTest)
#include "frm_ohmette_test.moc"
