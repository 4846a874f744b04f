// The standard-parts panel in the main window: it follows the results the
// calculation writes, switches with the series, and copies a summary.
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "frm_ohmette.h"
#include "window_test_support.h"

// Checks the advice the panel derives from a finished calculation: the standard resistor, its
// neighbour below, the power rating, the colour bands, the hint and the copied summary. Calculate
// queues three answers and clicks the source voltage box, which runs the whole chain; the tests
// then read the panel's labels through Text. The window is shown before it is clicked, and the
// answers must be in the script before the click, because the prompts use them up while it is
// handled.
class StandardPartsPanelTest : public QObject {
    Q_OBJECT

    static QString Text(const frmOhmette &window, const char *name)
    {
        // The panel's figures are labels; the value boxes of the calculation are line edits and
        // cannot be read through this helper.
        return Control<QLabel>(window, name)->text();
    }

    // The values are typed in the order the chain asks for them: source voltage, load voltage,
    // current.
    static void Calculate(frmOhmette &window, ScriptedQtServices &services,
                          std::initializer_list<const char *> typed)
    {
        services.script.TypeAll(typed);
        ClickOn(Control<QLineEdit>(window, "txtSourceVoltage"));
    }

private slots:
    void showsDashesUntilTheFirstResults();
    void followsTheResultsTheChainWrites();
    void switchesWithTheSeries();
    void saysWhenNoResistorCanSetTheCurrent();
    void copiesASummaryOfTheResults();
    void addsNoDialogNoBeep();
};

void StandardPartsPanelTest::showsDashesUntilTheFirstResults()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("-"));
    QCOMPARE(Text(window, "lblRating"), QStringLiteral("-"));
    // With no results there is nothing to copy, so the button starts disabled.
    QVERIFY(!Control<QPushButton>(window, "cmdCopyResults")->isEnabled());
    QCOMPARE(Control<QComboBox>(window, "cboSeries")->currentText(), QStringLiteral("E12"));
}

void StandardPartsPanelTest::followsTheResultsTheChainWrites()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    // The exact value is (5 - 2.1) / 0.015 = 193.3 ohms, and the recommendation is the next E12
    // value above it, which keeps the current under the 15 mA asked for: 2.9 / 220 = 13.2 mA.
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("220 \u03A9  (13.2 mA, 0.0382 W)"));
    // The nearest value below is shown as well, although it lets through more than was asked: 2.9
    // / 180 = 16.1 mA.
    QCOMPARE(Text(window, "lblBelow"), QStringLiteral("180 \u03A9  (16.1 mA, 0.0467 W)"));
    // Twice the 0.0382 W dissipated is 0.0764 W, which a 1/8 W part covers.
    QCOMPARE(Text(window, "lblRating"), QStringLiteral("1/8 W (2x margin)"));
    // Red, red, brown reads as 22 x 10, and silver is the 10 percent tolerance of E12.
    QCOMPARE(Text(window, "lblBands"), QStringLiteral("red, red, brown, silver"));
    QCOMPARE(Text(window, "lblHint"), QString());

    // A new current alone brings new advice.
    services.script.Type("0.5");
    // The current is the chain's last step, so one answer is enough and the 2.9 V drop is kept:
    // 2.9 / 0.5 = 5.8 ohms, for which E12 offers 6.8.
    ClickOn(Control<QLineEdit>(window, "txtCurrent"));
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("6.8 \u03A9  (426 mA, 1.24 W)"));
    // Twice 1.24 W is 2.48 W, so the rating rises to 3 W.
    QCOMPARE(Text(window, "lblRating"), QStringLiteral("3 W (2x margin)"));
}

void StandardPartsPanelTest::switchesWithTheSeries()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    // Changing the series alone must refresh the advice from the results already there, with no
    // new prompt.
    Control<QComboBox>(window, "cboSeries")->setCurrentIndex(1);
    // The finer series has a 200 between 193.3 and 220, so the current comes closer to the target:
    // 2.9 / 200 = 14.5 mA.
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("200 \u03A9  (14.5 mA, 0.0421 W)"));
    QCOMPARE(Text(window, "lblBelow"), QStringLiteral("180 \u03A9  (16.1 mA, 0.0467 W)"));
    // The last band follows the series too: gold stands for 5 percent.
    QCOMPARE(Text(window, "lblBands"), QStringLiteral("red, black, brown, gold"));
}

void StandardPartsPanelTest::saysWhenNoResistorCanSetTheCurrent()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    // The source is lower than the load, so the drop is 2 - 3 = -1 V and no positive resistance
    // fits; the figures fall back to dashes and the hint says why.
    Calculate(window, services, {"2", "3", "0.01"});
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("-"));
    QCOMPARE(Text(window, "lblBands"), QStringLiteral("-"));
    QVERIFY(Text(window, "lblHint").startsWith(QStringLiteral("No series resistor can set this current")));

    // Run in the same window, this also shows that the dashes and the earlier hint give way to new
    // results: 0.5 / 0.02 = 25 ohms, so 27 is recommended, with a hint about the small 0.5 V drop.
    Calculate(window, services, {"3", "2.5", "0.02"});
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("27 \u03A9  (18.5 mA, 0.00926 W)"));
    QVERIFY(Text(window, "lblHint").startsWith(QStringLiteral("Little headroom")));
}

void StandardPartsPanelTest::copiesASummaryOfTheResults()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    ClickOn(Control<QPushButton>(window, "cmdCopyResults"));
    const QString summary = QGuiApplication::clipboard()->text();
    // The start and end of the summary are pinned exactly, while the lines between are only
    // searched for, so their order is not tested.
    QVERIFY(summary.startsWith(QStringLiteral("LED series resistor\nSource voltage: 5 V\n")));
    // The summary gives the calculated resistance, 193.3 rounded to 193, beside the standard part,
    // so the two stay distinguishable.
    QVERIFY(summary.contains(QStringLiteral("Resistance: 193 ohms\n")));
    QVERIFY(summary.contains(QStringLiteral("Standard part (E12): 220 \u03A9, giving 13.2 mA\n")));
    QVERIFY(summary.endsWith(QStringLiteral("Power rating: 1/8 W (2x margin)\n")));
}

void StandardPartsPanelTest::addsNoDialogNoBeep()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"12", "2", "0.02"});
    Control<QComboBox>(window, "cboSeries")->setCurrentIndex(1);
    ClickOn(Control<QPushButton>(window, "cmdCopyResults"));
    ClickOn(Control(window, "lblRecommended"));
    // The whole log is compared, so anything added by the series change, the copy or the click on
    // a figure would fail here; only the three prompts of the calculation may appear.
    QCOMPARE(services.script.Log(),
             (std::vector<std::string>{"ask Source Voltage", "ask Load Voltage", "ask Current"}));
}

QTEST_MAIN(StandardPartsPanelTest)
#include "standard_parts_panel_test.moc"
