// The strings page beside the standard parts and the worst case: how many
// LEDs to light and the least share of their current every string must
// keep, and the plan advice/ makes for them from the typed values, the
// series and the worst-case page's ranges: the arrangement and its verdict,
// each kind of string with its resistor and worst case, why the strings are
// not longer, the totals and a picture. The page only shows the report.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QLabel>

#include "advice/led_strings_text.h"
#include "pages/advice_page.h"

class CurrentChartView;
class QBoxLayout;
class PlainNumberBox;
class SpokenNote;
class StringsPicture;

class LedStringsView : public AdvicePage {
    Q_OBJECT
public:
    explicit LedStringsView(QWidget *parent = nullptr);

    // Its tab, which waits for the first calculation or the first showing.
    [[nodiscard]] static AdvicePageKind Kind();

    // A new calculation, another series or another worst case.
    void ShowCircuit(const Circuit &circuit) override;

    // The least share of the wanted current every string must keep, which
    // the worst-case chart marks too.
    void AddTo(Circuit &circuit) const override;

    // A new calculation that starts a new circuit: the number of LEDs and
    // the lowest share, which were the last circuit's, return to how the
    // page starts, for the next ShowCircuit to plan with; the page counts as
    // seen again only once it is turned to (or is still shown).
    void StartNewCircuit() override;

    // The section Copy Results adds; empty while there is no plan, or
    // before the page was first turned to.
    [[nodiscard]] std::string SummarySection() const override;

    [[nodiscard]] QList<QWidget *> TabOrder() const override;
    [[nodiscard]] QList<QWidget *> ScreenReaderStops() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The labels of one kind of string.
    struct KindLabels {
        QLabel *title = nullptr;
        QLabel *resistor = nullptr;
        QLabel *bands = nullptr;
        QLabel *smdCode = nullptr;
        QLabel *current = nullptr;
        QLabel *currentRange = nullptr;
        QLabel *resistorVolts = nullptr;
        QLabel *resistorWatts = nullptr;
        QLabel *rating = nullptr;
        QLabel *chip = nullptr;
        QWidget *box = nullptr; // holds them, hidden without such a string
        [[nodiscard]] QList<QWidget *> Figures() const
        {
            return {title,        resistor,      bands,         smdCode, current,
                    currentRange, resistorVolts, resistorWatts, rating,  chip};
        }
    };

    void CreateControls();
    void LayOutControls();
    [[nodiscard]] QWidget *MakeKindBox(KindLabels &labels, const char *prefix);
    [[nodiscard]] double LowestShare() const;
    [[nodiscard]] ledcalc::StringsQuestion Question() const;
    void Refresh();
    void ArrangeKindsAndChart();
    void ShowKind(KindLabels &labels, const ledcalc::StringKindReport *kind);

    // How the inputs start.
    static constexpr int kDefaultLeds = 10;
    static constexpr int kDefaultSharePercent = 50;

    PlainNumberBox *txtLedCount = nullptr;
    PlainNumberBox *txtLowestShare = nullptr;
    QLabel *lblStringsFrom = nullptr;
    SpokenNote *lblStringsMismatch = nullptr;
    SpokenNote *lblStringsProblem = nullptr;
    SpokenNote *lblStringsCurrentQuestion =
        nullptr; // did you mean milliamperes, where the typed current asks
    SpokenNote *lblArrangement = nullptr;
    QLabel *lblStringsVerdict = nullptr;
    StringsPicture *picStrings = nullptr;
    CurrentChartView *picStringsChart = nullptr;
    std::array<KindLabels, 2> kinds_;
    QLabel *lblWhyNotLonger = nullptr;
    QLabel *lblSupplyCurrent = nullptr;
    QLabel *lblSupplyPower = nullptr;
    QLabel *lblLedsPower = nullptr;
    QLabel *lblResistorsPower = nullptr;
    QLabel *lblStringsEfficiency = nullptr;
    QLabel *lblNoParallel = nullptr;
    QWidget *figures_ = nullptr; // everything below the inputs, hidden while there is no plan
    QWidget *kindsColumn_ = nullptr;
    QBoxLayout *kindsAndChart_ = nullptr;

    std::optional<Circuit::Typed> typed_;
    ledcalc::ESeries series_ = ledcalc::ESeries::E12;
    ledcalc::WorstCaseQuestion worst_;
    ledcalc::StringsReport report_;
    bool seen_ = false; // the page was shown: built early, it is not yet the user's
};
