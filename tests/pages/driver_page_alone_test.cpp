// The Driver page on its own, without the main window: handed a circuit as
// the worst-case page leaves it, it shows the verdict and the messages the
// drivers' report writes for it, and adds its section to the copied results
// once it has been seen.
#include <QLabel>
#include <QTest>

#include "advice/cells/cells.h"
#include "advice/led_model.h"
#include "pages/driver_view.h"

Q_DECLARE_METATYPE(Circuit)

namespace {

// A calculation of the typed values checked over the worst-case page's
// ranges, with no other drop, no limit, at room temperature.
Circuit Checked(Circuit::Typed typed, double ohms, double supplyLow, double supplyHigh, double ledLow,
                double ledHigh)
{
    Circuit circuit;
    circuit.typed = typed;
    circuit.recommendedOhms = ohms;
    circuit.checkedOhms = ohms;
    circuit.worst.spread.supplyLowVolts = supplyLow;
    circuit.worst.spread.supplyHighVolts = supplyHigh;
    circuit.worst.spread.ledLowVolts = ledLow;
    circuit.worst.spread.ledHighVolts = ledHigh;
    circuit.worst.spread.led = ledcalc::TypicalCurve(typed.ledVolts, typed.currentAmps);
    circuit.worst.typed =
        ledcalc::WorstCaseQuestion::Typed{typed.sourceVolts, typed.ledVolts, typed.currentAmps};
    return circuit;
}

// Typed 3.7 V, 3.2 V and 20 mA on one Li-ion cell with a white LED, the
// cell's own resistance in the loop.
Circuit LiIonWhite()
{
    Circuit circuit = Checked({3.7, 3.2, 0.02}, 27, 3.0, 4.2, 2.8, 3.4);
    const ledcalc::CellPreset cell =
        ledcalc::CellsOfPreset(ledcalc::Supply::OneLiIon).value_or(ledcalc::CellPreset{});
    circuit.worst.spread.sourceLowOhms = ledcalc::SpentOhms(cell);
    circuit.worst.spread.sourceHighOhms = ledcalc::FreshOhms(cell);
    circuit.cells = ledcalc::DriverCells{cell, 0};
    return circuit;
}

QString Text(const DriverView &page, const char *name)
{
    const auto *label = page.findChild<QLabel *>(QString::fromLatin1(name));
    return label != nullptr ? label->text() : QStringLiteral("no label %1").arg(QLatin1String(name));
}

} // namespace

class DriverPageAloneTest : public QObject {
    Q_OBJECT

private slots:
    void showsWhatTheCircuitAsks_data();
    void showsWhatTheCircuitAsks();
    void addsItsSectionOnceSeen();
};

void DriverPageAloneTest::showsWhatTheCircuitAsks_data()
{
    QTest::addColumn<Circuit>("circuit");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("start");
    QTest::newRow("a car's red LED takes a resistor")
        << Checked({12, 2, 0.02}, 560, 11, 14.4, 1.8, 2.2) << QStringLiteral("lblDriverVerdict")
        << QStringLiteral("A resistor holds it: 560 \u03A9 (E12) keeps 14.4-24.9 mA over 11-14.4 V, as a 1 W "
                          "part.");
    QTest::newRow("a Li-ion cell is weighed by its hours")
        << LiIonWhite() << QStringLiteral("lblDriverVerdict")
        << QStringLiteral("On one Li-ion cell, weighed by the hours: a low-voltage LED current sink, set to "
                          "20 mA, keeps the LED bright 122 h (5.08 days)");
    QTest::newRow("a typed supply outside the car's range is named")
        << Checked({5, 2.1, 0.015}, 220, 11, 14.4, 1.9, 2.3) << QStringLiteral("lblDriverMismatch")
        << QStringLiteral("The typed source voltage, 5 V");
}

void DriverPageAloneTest::showsWhatTheCircuitAsks()
{
    QFETCH(Circuit, circuit);
    QFETCH(QString, label);
    QFETCH(QString, start);
    DriverView page;
    page.ShowCircuit(circuit);
    const QString shown = Text(page, qPrintable(label));
    QVERIFY2(shown.startsWith(start), qPrintable(shown));
}

void DriverPageAloneTest::addsItsSectionOnceSeen()
{
    DriverView page;
    page.ShowCircuit(LiIonWhite());
    QCOMPARE(page.SummarySection(), std::string());
    page.show();
    const QString section = QString::fromStdString(page.SummarySection());
    QVERIFY2(
        section.startsWith(QLatin1String("Driver\nLEDs in series: 1\nOver 3-4.2 V: 1 LED of 2.8-3.4 V;")),
        qPrintable(section));
}

QTEST_MAIN(DriverPageAloneTest)
#include "driver_page_alone_test.moc"
