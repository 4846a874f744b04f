// The worst-case page beside the standard parts: the supply and LED voltage
// ranges (typed, from presets or by colour), another drop in the loop, the
// LED's current limit and the ambient temperature; and for the recommended
// part the current over all corners, the resistor's highest voltage and
// power, a verdict with the safe value, the derated rating and a chip size.
// The arithmetic and the texts come from advice/; this page only shows them.
#pragma once

#include <optional>
#include <string>

#include <QLabel>

#include "advice/standard_parts.h"
#include "advice/worst_case_text.h"
#include "pages/advice_page.h"

class PlainNumberBox;
class SpokenComboBox;

class WorstCaseView : public AdvicePage {
    Q_OBJECT
public:
    explicit WorstCaseView(QWidget *parent = nullptr);

    // The typed values of the latest calculation, which "As typed" and the
    // default current limit follow.
    struct Typed {
        double sourceVolts = 0;
        double ledVolts = 0;
        double currentAmps = 0;
    };

    // A new calculation or another series: the part the page is about.
    void ShowDesign(const std::optional<Typed> &typed, std::optional<double> recommendedOhms,
                    ledcalc::ESeries series);

    // What the page's inputs ask, as they stand.
    [[nodiscard]] ledcalc::WorstCaseQuestion Question() const;

    // The section Copy Results adds; empty while every input is as typed.
    [[nodiscard]] std::string SummarySection() const;

    // The inputs, and between them the figures, in their tab order.
    [[nodiscard]] QList<QWidget *> TabOrder() const;

    // The figures, which take the focus only while a screen reader is active.
    [[nodiscard]] QList<QWidget *> ScreenReaderStops() const
    {
        return {lblWorstProblem,       lblWorstCurrent, lblMayNotLight, lblWorstResistorVolts,
                lblWorstResistorWatts, lblVerdict,      lblWorstRating, lblChipSize};
    }

signals:
    // An input changed: the question is another.
    void questionChanged();

private:
    void CreateControls();
    void LayOutControls();
    void ConnectEvents();
    void FillSupply(int choice);
    void FillLed(int choice);
    struct Range {
        double low = 0;
        double high = 0;
    };
    void FillRange(PlainNumberBox &low, PlainNumberBox &high, const std::optional<Range> &range);
    void MarkCustom(SpokenComboBox &choices);
    [[nodiscard]] ledcalc::WorstCaseQuestion AsTypedQuestion() const;
    void Refresh();

    SpokenComboBox *cboSupply = nullptr;
    PlainNumberBox *txtSupplyLow = nullptr;
    PlainNumberBox *txtSupplyHigh = nullptr;
    SpokenComboBox *cboLed = nullptr;
    PlainNumberBox *txtLedLow = nullptr;
    PlainNumberBox *txtLedHigh = nullptr;
    PlainNumberBox *txtOtherDrop = nullptr;
    PlainNumberBox *txtCurrentLimit = nullptr;
    PlainNumberBox *txtAmbient = nullptr;
    QLabel *lblWorstProblem = nullptr;
    QLabel *lblWorstCurrent = nullptr;
    QLabel *lblMayNotLight = nullptr;
    QLabel *lblWorstResistorVolts = nullptr;
    QLabel *lblWorstResistorWatts = nullptr;
    QLabel *lblVerdict = nullptr;
    QLabel *lblWorstRating = nullptr;
    QLabel *lblChipSize = nullptr;

    // Ambient temperature where the user gives none.
    static constexpr double kRoomCelsius = 25;

    std::optional<Typed> typed_;
    std::optional<double> recommendedOhms_;
    ledcalc::ESeries series_ = ledcalc::ESeries::E12;
    bool limitEdited_ = false; // the user set the limit; it no longer follows the typed current
    bool filling_ = false;     // the page itself is writing the boxes
};
