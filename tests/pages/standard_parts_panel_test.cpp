// The standard-parts panel in the main window: it follows the results the
// calculation writes, switches with the series, copies a summary, starts a
// calculation from the keyboard, fits the window and reaches screen readers.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "advice/spoken_text.h"
#include "widgets/form_rows.h"
#include "window_test_support.h"
#include "windows/frm_copy_right.h"
#include "windows/frm_ohmette.h"

class StandardPartsPanelTest : public QObject {
    Q_OBJECT

    static QString Text(const frmOhmette &window, const char *name)
    {
        return Control<QLabel>(window, name)->text();
    }

private slots:
    void showsDashesUntilTheFirstResults();
    void followsTheResultsTheChainWrites();
    void switchesWithTheSeries();
    void showsEverythingAboutAnE96Part();
    void newCalculationButtonStartsAtTheSourceVoltage_data();
    void newCalculationButtonStartsAtTheSourceVoltage();
    void everythingFitsTheWindowAt1024x768();
    void screenReadersGetEveryShownValue();
    void screenReadersGetTheRightsNotice();
    void forwardVoltageTableOnlyInforms();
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
    QVERIFY(!Control<QPushButton>(window, "cmdCopyResults")->isEnabled());
    QCOMPARE(Control<QComboBox>(window, "cboSeries")->currentText(), QStringLiteral("E12"));
}

void StandardPartsPanelTest::followsTheResultsTheChainWrites()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("220 \u03A9  (13.3 mA, 0.0388 W)"));
    QCOMPARE(Text(window, "lblBelow"), QStringLiteral("180 \u03A9  (16 mA, 0.0463 W)"));
    QCOMPARE(Text(window, "lblRating"), QStringLiteral("1/8 W leaded (2x margin, at the typed 5 V)"));
    QCOMPARE(Text(window, "lblBands"), QStringLiteral("red, red, brown, silver"));
    QCOMPARE(Text(window, "lblHint"), QString());

    // A new current alone brings new advice.
    services.script.Type("0.5");
    ClickOn(Control<QLineEdit>(window, "txtCurrent"));
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("6.8 \u03A9  (430 mA, 1.26 W)"));
    QCOMPARE(Text(window, "lblRating"), QStringLiteral("3 W leaded (2x margin, at the typed 5 V)"));
}

void StandardPartsPanelTest::switchesWithTheSeries()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    Control<QComboBox>(window, "cboSeries")->setCurrentIndex(1);
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("200 \u03A9  (14.5 mA, 0.0422 W)"));
    QCOMPARE(Text(window, "lblBelow"), QStringLiteral("180 \u03A9  (16 mA, 0.0463 W)"));
    QCOMPARE(Text(window, "lblBands"), QStringLiteral("red, black, brown, gold"));
}

void StandardPartsPanelTest::showsEverythingAboutAnE96Part()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    Control<QComboBox>(window, "cboSeries")->setCurrentIndex(3);
    QCOMPARE(Control<QComboBox>(window, "cboSeries")->currentText(), QStringLiteral("E96"));
    QCOMPARE(Text(window, "lblTolerance"), QStringLiteral("\u00B11 %"));
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("196 \u03A9  (14.8 mA, 0.043 W)"));
    QCOMPARE(Text(window, "lblCurrentRange"), QStringLiteral("14.7-14.9 mA (\u00B11 %)"));
    QCOMPARE(Text(window, "lblBelow"), QStringLiteral("191 \u03A9  (15.2 mA, 0.044 W)"));
    QCOMPARE(Text(window, "lblBands"), QStringLiteral("brown, white, blue, black, brown"));
    QCOMPARE(Text(window, "lblSmdCode"), QStringLiteral("1960, EIA-96: 29A"));
    QCOMPARE(Text(window, "lblResistorPower"), QStringLiteral("0.043 W"));
    QCOMPARE(Text(window, "lblLedPower"), QStringLiteral("0.0311 W"));
    QCOMPARE(Text(window, "lblTotalPower"), QStringLiteral("0.074 W"));
    QCOMPARE(Text(window, "lblEfficiency"), QStringLiteral("42 %"));

    Control<QComboBox>(window, "cboSeries")->setCurrentIndex(2);
    QCOMPARE(Text(window, "lblTolerance"), QStringLiteral("\u00B12 %"));
    QCOMPARE(Text(window, "lblBelow"), QStringLiteral("187 \u03A9  (15.5 mA, 0.0448 W)"));
}

void StandardPartsPanelTest::newCalculationButtonStartsAtTheSourceVoltage_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Space on the focused button") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter on the focused button") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("its access key Alt+N") << int(Qt::Key_N) << int(Qt::AltModifier);
}

void StandardPartsPanelTest::newCalculationButtonStartsAtTheSourceVoltage()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QApplication::focusWidget(), Control(window, "cmdExit"));

    if (modifiers == Qt::NoModifier) {
        // Tab past the designed controls, none of which opens a prompt.
        while (QApplication::focusWidget() != Control(window, "cmdNewCalculation")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY(services.script.Log().empty());
        }
    }
    services.script.TypeAll({"5", "2.1", "0.015"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // A button pressed by its access key clicks a moment later.
    QTRY_COMPARE(services.script.Log(),
                 (std::vector<std::string>{"ask Source Voltage", "ask Load Voltage", "ask Current"}));
    QCOMPARE(Control<QLineEdit>(window, "txtOhms")->text(), QStringLiteral("193"));
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("220 \u03A9  (13.3 mA, 0.0388 W)"));
}

void StandardPartsPanelTest::everythingFitsTheWindowAt1024x768()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    // The client area the placement leaves under a window manager's frame.
    window.resize(868, 628);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    auto *panel = Control(window, "grpStandardParts");
    auto *pages = Control(window, "tabAdvice"); // the panel is its first page
    auto *reference = Control(window, "grpForwardVoltages");
    for (const int series : {0, 1, 2, 3}) {
        Control<QComboBox>(window, "cboSeries")->setCurrentIndex(series);
        QVERIFY(panel->layout()->totalHeightForWidth(panel->width()) <= panel->height());
    }
    QVERIFY(reference->layout()->totalMinimumSize().height() <= reference->height());
    // In the client area's terms, the pages and the table lie within the
    // window, clear of every designed control and of each other.
    const QWidget *client = Control(window, "pnlClient");
    const auto place = [client](const QWidget *widget) {
        return QRect(widget->mapTo(client, QPoint(0, 0)), widget->size());
    };
    for (QWidget *extra : {pages, reference}) {
        QVERIFY(window.rect().contains(place(extra)));
        for (QWidget *designed :
             Control(window, "pnlDesign")->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            QVERIFY2(!place(extra).intersects(place(designed)),
                     qPrintable(extra->objectName() + " overlaps " + designed->objectName()));
        }
    }
    QVERIFY(!place(pages).intersects(place(reference)));
}

void StandardPartsPanelTest::screenReadersGetEveryShownValue()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    Control<QComboBox>(window, "cboSeries")->setCurrentIndex(3);

    int shown = 0;
    for (QLabel *label : Control(window, "grpStandardParts")->findChildren<QLabel *>()) {
        if (!label->isVisible() || label->text().isEmpty()) {
            continue;
        }
        // "42 %" reads "42 percent"; the caption with an access key,
        // "&Series:", reads as the name of its box, "Series".
        const QString text =
            label->text().contains(QLatin1Char('&')) ? SpokenCaption(label->text()) : label->text();
        QCOMPARE(ReaderName(label), QString::fromStdString(ledcalc::SpokenText(text.toStdString())));
        ++shown;
    }
    QVERIFY(shown > 12); // the form labels and every value beside them
    QCOMPARE(ReaderName(Control(window, "lblRecommended")),
             QStringLiteral("196 ohms  (14.8 milliamperes, 0.043 watts)"));
    QCOMPARE(ReaderName(Control(window, "lblEfficiency")), QStringLiteral("42 percent"));

    // Each value is labelled by the form label beside it.
    QAccessibleInterface *efficiency =
        QAccessible::queryAccessibleInterface(Control(window, "lblEfficiency"));
    const auto labelledBy = efficiency->relations(QAccessible::Label);
    QVERIFY(!labelledBy.isEmpty());
    QCOMPARE(labelledBy.first().first->text(QAccessible::Name), QStringLiteral("Efficiency:"));

    // The designed controls keep their names.
    QCOMPARE(ReaderName(Control(window, "txtOhms")), QStringLiteral("Ohms"));
    QCOMPARE(ReaderName(Control(window, "cmdExit")), QStringLiteral("Exit Program"));
}

void StandardPartsPanelTest::screenReadersGetTheRightsNotice()
{
    ScriptedQtServices services;
    frmCopyRight rights(services);
    rights.Load();
    auto *notice = Control<QLabel>(rights, "lblCopyRight");
    QCOMPARE(ReaderName(notice), QString::fromLatin1(frmCopyRight::kRightsNotice));
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Description),
             QStringLiteral("Notice"));
    ClickOn(Control(rights, "Option1"));
    QCOMPARE(ReaderName(notice), QString::fromLatin1(frmCopyRight::kContactNotice));
}

void StandardPartsPanelTest::forwardVoltageTableOnlyInforms()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    auto *red = Control<QLabel>(window, "lblForwardVoltage1");
    QCOMPARE(red->text(), QStringLiteral("1.8-2.2 V"));
    QCOMPARE(ReaderName(red), QStringLiteral("1.8 to 2.2 volts"));
    // The colour beside the range is its label for a screen reader.
    const auto labelledBy = QAccessible::queryAccessibleInterface(red)->relations(QAccessible::Label);
    QVERIFY(!labelledBy.isEmpty());
    QCOMPARE(labelledBy.first().first->text(QAccessible::Name), QStringLiteral("Red"));
    QCOMPARE(Control<QLabel>(window, "lblForwardVoltage8")->text(), QStringLiteral("3.1-4.4 V"));
    ClickOn(red);
    QTest::mouseDClick(red, Qt::LeftButton);
    QVERIFY(services.script.Log().empty());
    QCOMPARE(Control<QLineEdit>(window, "txtLoadVoltage")->text(), QString());
}

void StandardPartsPanelTest::saysWhenNoResistorCanSetTheCurrent()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"2", "3", "0.01"});
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("-"));
    QCOMPARE(Text(window, "lblBands"), QStringLiteral("-"));
    QVERIFY(Text(window, "lblHint").startsWith(QStringLiteral("No series resistor can set this current")));

    Calculate(window, services, {"3", "2.5", "0.02"});
    QCOMPARE(Text(window, "lblRecommended"), QStringLiteral("27 \u03A9  (18.9 mA, 0.00962 W)"));
    QVERIFY(Text(window, "lblHint").startsWith(QStringLiteral("Little headroom")));

    // 20 typed for 20 mA: the results answer 20 A, the hint asks.
    Calculate(window, services, {"5", "2.1", "20"});
    QVERIFY(Control(window, "lblHint")->isVisible());
    QVERIFY2(Text(window, "lblHint").contains(QStringLiteral("did you mean 20 mA (0.02 A)?")),
             qPrintable(Text(window, "lblHint")));
}

void StandardPartsPanelTest::copiesASummaryOfTheResults()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    Calculate(window, services, {"5", "2.1", "0.015"});
    ClickOn(Control<QPushButton>(window, "cmdCopyResults"));
    const QString summary = QGuiApplication::clipboard()->text();
    QVERIFY(summary.startsWith(QStringLiteral("LED series resistor\nSource voltage: 5 V\n")));
    QVERIFY(summary.contains(QStringLiteral("Resistance: 193 \u03A9\nResistor wattage")));
    QVERIFY(
        summary.contains(QStringLiteral("Standard part (E12, \u00B110 %): 220 \u03A9, giving 13.3 mA\n")));
    QVERIFY(summary.contains(QStringLiteral("Current over tolerance: 12.1-14.7 mA (\u00B110 %)\n")));
    QVERIFY(summary.contains(QStringLiteral("SMD code: 221\n")));
    QVERIFY(summary.endsWith(QStringLiteral("Power: resistor 0.0388 W, LED 0.0276 W, total 0.0664 W\n"
                                            "Efficiency: 42 %\n")));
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
    QCOMPARE(services.script.Log(),
             (std::vector<std::string>{"ask Source Voltage", "ask Load Voltage", "ask Current"}));
}

QTEST_MAIN(StandardPartsPanelTest)
#include "standard_parts_panel_test.moc"
