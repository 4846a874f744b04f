// The standard-parts page beside the designed controls, which turns each
// result into a resistor a user can buy: the standard values around it in
// E12, E24, E48 or E96, their currents and dissipation, the current over the part's
// tolerance, the power rating, the colour bands, the SMD codes, where the
// power goes, and a hint where the headroom is poor; and the summary the
// window's Copy Results puts first.
#pragma once

#include <optional>
#include <string>

#include <QComboBox>
#include <QLabel>

#include "advice/parts_report.h"
#include "advice/standard_parts.h"
#include "pages/advice_page.h"
#include "widgets/spoken_combo_box.h"

class ResistorBandsView;

class StandardPartsPanel : public AdvicePage {
    Q_OBJECT
public:
    explicit StandardPartsPanel(QWidget *parent = nullptr);

    // Its tab: the first, built with the window.
    [[nodiscard]] static AdvicePageKind Kind();

    // The latest calculation's results, which the page turns into parts.
    void ShowCircuit(const Circuit &circuit) override;

    // The typed values, the series chosen and the part it recommends.
    void AddTo(Circuit &circuit) const override;

    // What Copy Results puts first; empty before there are results.
    [[nodiscard]] std::string SummarySection() const override { return report_.summary; }

    // The panel's own controls in their tab order, for the window's: the
    // series box, and around it the figures, which take the focus only while
    // a screen reader is active.
    [[nodiscard]] QList<QWidget *> TabOrder() const override
    {
        return {lblResult,     cboSeries,     lblRecommended, lblCurrentRange,  lblBelow,
                lblRating,     lblBands,      lblSmdCode,     lblResistorPower, lblLedPower,
                lblTotalPower, lblEfficiency, lblHint};
    }

    // The figures, which take the focus only while a screen reader is active.
    [[nodiscard]] QList<QWidget *> ScreenReaderStops() const override
    {
        return {lblResult,  lblRecommended,   lblCurrentRange, lblBelow,      lblRating,     lblBands,
                lblSmdCode, lblResistorPower, lblLedPower,     lblTotalPower, lblEfficiency, lblHint};
    }

    // Where the focus goes after a calculation while a screen reader is
    // active: the result line, spoken as "Result: 193 ohms calculated; use
    // 220 ohms". None while no reader is active.
    [[nodiscard]] QWidget *AnswerFocus() const override;

private:
    void CreateControls();
    void LayOutControls();
    void Refresh();
    [[nodiscard]] ledcalc::ESeries Series() const;

    SpokenComboBox *cboSeries = nullptr;
    QLabel *lblTolerance = nullptr;
    QLabel *lblResult = nullptr;
    QLabel *lblRecommended = nullptr;
    QLabel *lblCurrentRange = nullptr;
    QLabel *lblBelow = nullptr;
    QLabel *lblRating = nullptr;
    ResistorBandsView *picBands = nullptr;
    QLabel *lblBands = nullptr;
    QLabel *lblSmdCode = nullptr;
    QLabel *lblResistorPower = nullptr;
    QLabel *lblLedPower = nullptr;
    QLabel *lblTotalPower = nullptr;
    QLabel *lblEfficiency = nullptr;
    QLabel *lblHint = nullptr;

    std::optional<Circuit::Calculation> results_;
    ledcalc::PartsReport report_;
};
