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
    // The six value boxes' texts at the moment the results were written.
    struct ResultsTexts {
        std::string sourceVolts;
        std::string ledVolts;
        std::string dropVolts;
        std::string currentAmps;
        std::string ohms;
        std::string watts;
    };

    explicit StandardPartsPanel(QWidget *parent = nullptr);

    void ShowResults(const ResultsTexts &results);

    // The panel's own controls in their tab order, for the window's: the
    // series box, and around it the figures, which take the focus only while
    // a screen reader is active.
    [[nodiscard]] QList<QWidget *> TabOrder() const
    {
        return {lblResult,     cboSeries,     lblRecommended, lblCurrentRange,  lblBelow,
                lblRating,     lblBands,      lblSmdCode,     lblResistorPower, lblLedPower,
                lblTotalPower, lblEfficiency, lblHint};
    }

    // The figures, which take the focus only while a screen reader is active.
    [[nodiscard]] QList<QWidget *> ScreenReaderStops() const
    {
        return {lblResult,  lblRecommended,   lblCurrentRange, lblBelow,      lblRating,     lblBands,
                lblSmdCode, lblResistorPower, lblLedPower,     lblTotalPower, lblEfficiency, lblHint};
    }

    // The series chosen, and the part it recommends for the latest results.
    [[nodiscard]] ledcalc::ESeries Series() const;
    [[nodiscard]] std::optional<double> RecommendedOhms() const { return report_.recommendedOhms; }
    [[nodiscard]] const std::optional<ResultsTexts> &Results() const { return results_; }

    // What Copy Results puts first; empty before there are results.
    [[nodiscard]] const std::string &Summary() const { return report_.summary; }

    // Where the focus goes after a calculation while a screen reader is
    // active: the result line, spoken as "Result: 193 ohms calculated; use
    // 220 ohms". None while no reader is active.
    [[nodiscard]] QWidget *AnswerFocus() const;

signals:
    // New results or another series: the recommended part may have changed.
    void recommendationChanged();

private:
    void CreateControls();
    void LayOutControls();
    void Refresh();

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

    std::optional<ResultsTexts> results_;
    ledcalc::PartsReport report_;
};
