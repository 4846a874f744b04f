// The Driver page beside the others: what holds the LED current over the
// worst-case page's supply range, for a string of LEDs in series. The series
// resistor is compared with the regulators a hobbyist can build or buy, each
// judged over the same ranges and bounds: a verdict naming the simplest kind
// that holds, a chart of the current over the supply for the resistor and
// the best others, and each kind's figures with the assumption behind them.
// The user may type the headroom and accuracy of a part of their own. The
// models and the words come from advice/; this page only shows them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QLabel>

#include "advice/cells/driver_hours.h"
#include "advice/drivers/driver_report.h"
#include "pages/advice_page.h"

class CurrentChartView;
class QGridLayout;
class PlainNumberBox;
class SpokenComboBox;
class SpokenNote;

class DriverView : public AdvicePage {
    Q_OBJECT
public:
    explicit DriverView(QWidget *parent = nullptr);

    // Its tab, which waits for the first calculation or the first showing.
    [[nodiscard]] static AdvicePageKind Kind();

    // A new calculation, another series or another worst case: the part the
    // worst-case page checks, and its question. Where the supply is cells,
    // the verdict weighs the hours they give.
    void ShowCircuit(const Circuit &circuit) override;

    // A new calculation that starts a new circuit: one LED in series and
    // the first kind's typical figures, as the page starts, for the next
    // ShowCircuit to compare with; the page counts as seen again only once
    // it is turned to (or is still shown).
    void StartNewCircuit() override;

    // The section Copy Results adds; empty before the page was first turned
    // to, or while there is nothing to compare.
    [[nodiscard]] std::string SummarySection() const override;

    [[nodiscard]] QList<QWidget *> TabOrder() const override;
    [[nodiscard]] QList<QWidget *> ScreenReaderStops() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The labels of one kind of driver.
    struct KindLabels {
        QLabel *title = nullptr;
        QLabel *current = nullptr;
        QLabel *regulates = nullptr;
        QLabel *power = nullptr;
        QLabel *efficiency = nullptr;
        QLabel *parts = nullptr;
        QLabel *verdict = nullptr;
        QLabel *bright = nullptr; // on cells only
        QLabel *assumes = nullptr;
        QWidget *box = nullptr; // holds them
        [[nodiscard]] QList<QWidget *> Figures() const
        {
            return {title, current, regulates, power, efficiency, parts, verdict, bright, assumes};
        }
    };

    void CreateControls();
    void LayOutControls();
    [[nodiscard]] QWidget *MakeKindBox(KindLabels &labels, const char *prefix);
    void FillOwnFigures();
    void ShowTypicalFigures();
    [[nodiscard]] ledcalc::DriverQuestion Question() const;
    void Refresh();
    void ArrangeKinds();
    static void ShowKind(KindLabels &labels, const ledcalc::DriverKindReport *kind);

    SpokenNote *lblDriverMismatch = nullptr;
    PlainNumberBox *txtSeriesLeds = nullptr;
    SpokenComboBox *cboOwnKind = nullptr;
    PlainNumberBox *txtOwnHeadroom = nullptr;
    PlainNumberBox *txtOwnAccuracy = nullptr;
    QLabel *lblDriverFrom = nullptr;
    QLabel *lblDriverCircuit = nullptr;
    SpokenNote *lblDriverProblem = nullptr;
    SpokenNote *lblDriverVerdict = nullptr;
    SpokenNote *lblDriverCurrentQuestion = nullptr;
    CurrentChartView *picDriverChart = nullptr;
    std::array<KindLabels, ledcalc::kDriverKinds.size()> kinds_;
    QLabel *lblDriverAssumptions = nullptr;
    QWidget *figures_ = nullptr; // everything below the circuit, hidden while there is nothing to compare
    QGridLayout *kindsGrid_ = nullptr;
    int kindColumns_ = 0;

    std::optional<double> checkedOhms_;
    ledcalc::ESeries series_ = ledcalc::ESeries::E12;
    ledcalc::WorstCaseQuestion worst_;
    std::optional<ledcalc::DriverCells> cells_;
    ledcalc::DriverReport report_;
    bool filling_ = false; // the page itself is writing the boxes
    bool shown_ = false;   // a circuit has been shown since the boxes were last reset
    bool seen_ = false;    // the page was shown: built early, it is not yet the user's
};
