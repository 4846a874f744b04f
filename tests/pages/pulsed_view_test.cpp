// The Pulsed page of the main window: reached by its access key with its
// verdict on the first input, Tab walking the inputs that stand, its inputs
// named by their captions for a screen reader and its figures joining the
// reader's stops, and its section added to the copied results once it has
// been seen.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "advice/pulsed/pulsed_report.h"
#include "advice/spoken_text.h"
#include "window_test_support.h"
#include "windows/frm_ohmette.h"

namespace {

// The widget Tab stopped at: a box's editor stands for its box.
QString FocusedName()
{
    QWidget *focus = QApplication::focusWidget();
    if (qobject_cast<QAbstractSpinBox *>(focus->parentWidget()) != nullptr) {
        return focus->parentWidget()->objectName();
    }
    return focus->objectName();
}

} // namespace

class PulsedViewTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QAccessible::setActive(false); }
    void reachedByItsAccessKeyWithItsVerdict();
    void inputsAndFiguresAreNamedForAScreenReader();
    void copyAddsTheSectionOnceThePageWasSeen();
};

void PulsedViewTest::reachedByItsAccessKeyWithItsVerdict()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Calculate(window, services, {"5", "2", "0.005"});
    QTest::keyClick(&window, Qt::Key_E, Qt::AltModifier);
    QCOMPARE(Control<QTabWidget>(window, "tabAdvice")->currentWidget(), Control(window, "pgPulsed"));
    QCOMPARE(QApplication::focusWidget(), Control(window, "cboPulsedMode"));
    const QString verdict = Control<QLabel>(window, "lblPulsedVerdict")->text();
    QVERIFY(!verdict.isEmpty());
    QVERIFY(Control(window, "cboPulsedMode")
                ->accessibleDescription()
                .startsWith(QString::fromStdString(ledcalc::SpokenText(verdict.toStdString()))));

    // Multiplexed, Tab walks the inputs that stand for it, in order.
    Control<QComboBox>(window, "cboPulsedMode")->setCurrentIndex(2);
    QStringList walked;
    for (int step = 0; step < 11; ++step) {
        walked << FocusedName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(walked,
             QStringList({"cboPulsedMode", "txtPulsedBrightness", "txtPulsedDigits", "txtPulsedSegments",
                          "txtPulsedDigitTime", "cboSegmentPart", "cboCommonPart", "txtPulseSteady",
                          "txtPulsePeak", "txtPulseDuty", "txtPulseWidth"}));
    // The page's access keys reach its inputs.
    QTest::keyClick(&window, Qt::Key_I, Qt::AltModifier);
    QCOMPARE(FocusedName(), QStringLiteral("txtPulsedDigits"));
    QTest::keyClick(&window, Qt::Key_K, Qt::AltModifier);
    QCOMPARE(FocusedName(), QStringLiteral("txtPulsePeak"));
}

void PulsedViewTest::inputsAndFiguresAreNamedForAScreenReader()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QAccessible::setActive(true);
    Calculate(window, services, {"5", "2", "0.005"});
    Control<QTabWidget>(window, "tabAdvice")->setCurrentWidget(Control(window, "pgPulsed"));
    Control<QComboBox>(window, "cboPulsedMode")->setCurrentIndex(1);
    const std::pair<const char *, const char *> inputs[] = {
        {"cboPulsedMode", "Driven"},
        {"txtPulsedBrightness", "Brightness (steady mA)"},
        {"txtPulsedDuty", "Duty (%)"},
        {"txtPulsedFrequency", "PWM frequency (Hz)"},
        {"cboSegmentPart", "LED driven by"},
        {"txtPulseSteady", "Steady limit (mA)"},
        {"txtPulseWidth", "for pulses up to (ms)"},
    };
    for (const auto &[name, label] : inputs) {
        QCOMPARE(ReaderName(Control(window, name)), QString::fromUtf8(label));
    }
    // With a reader, the verdict and the figures are stops after the inputs.
    QStringList chain = TabChain(window);
    chain.removeAll(QStringLiteral("qt_spinbox_lineedit")); // a box's editor follows it
    const qsizetype width = chain.indexOf(QStringLiteral("txtPulseWidth"));
    QVERIFY(width > 0);
    QCOMPARE(chain.mid(width + 1, 2), QStringList({"lblPulsedVerdict", "lblPulsedCircuit"}));
    const QString circuit = Control<QLabel>(window, "lblPulsedCircuit")->text();
    QCOMPARE(ReaderName(Control(window, "lblPulsedCircuit")),
             QString::fromStdString(ledcalc::SpokenText(circuit.toStdString())));
}

void PulsedViewTest::copyAddsTheSectionOnceThePageWasSeen()
{
    ScriptedQtServices services;
    frmOhmette window(services);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    Calculate(window, services, {"5", "2", "0.005"});
    auto *copy = Control<QPushButton>(window, "cmdCopyResults");
    copy->click();
    QVERIFY(!QGuiApplication::clipboard()->text().contains(QLatin1String("\nPulsed\n")));
    Control<QTabWidget>(window, "tabAdvice")->setCurrentWidget(Control(window, "pgPulsed"));
    copy->click();
    const QString copied = QGuiApplication::clipboard()->text();
    const QString verdict = Control<QLabel>(window, "lblPulsedVerdict")->text();
    QVERIFY2(copied.contains(QLatin1String("\n\nPulsed\n")) && copied.contains(verdict), qPrintable(copied));
}

QTEST_MAIN(PulsedViewTest)
#include "pulsed_view_test.moc"
