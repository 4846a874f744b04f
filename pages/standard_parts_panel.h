// The panel beside the designed controls that turns each result into a
// resistor a user can buy: the standard values around it in E12, E24, E48
// or E96, their currents and dissipation, the current over the part's
// tolerance, the power rating, the colour bands, the SMD codes, where the
// power goes, a hint where the headroom is poor, a button that starts a
// calculation from the keyboard and one that copies a summary.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "advice/parts_report.h"
#include "advice/standard_parts.h"
#include "widgets/spoken_combo_box.h"

class ResistorBandsView;

class SpokenNote;

class StandardPartsPanel : public QGroupBox {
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
    // buttons and the series box, and between them the figures, which take
    // the focus only while a screen reader is active.
    [[nodiscard]] QList<QWidget *> TabOrder() const
    {
        return {cmdNewCalculation, lblResult,     cboSeries,     lblRecommended, lblCurrentRange,
                lblBelow,          lblRating,     lblBands,      lblSmdCode,     lblResistorPower,
                lblLedPower,       lblTotalPower, lblEfficiency, lblHint,        cmdCopyResults};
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

    // A section Copy Results adds after the panel's own, when it gives one.
    void SetSummaryAddition(std::function<std::string()> addition) { summaryAddition_ = std::move(addition); }

    // Where the focus goes after a calculation while a screen reader is
    // active: the result line, spoken as "Result: 193 ohms calculated; use
    // 220 ohms". None while no reader is active.
    [[nodiscard]] QWidget *AnswerFocus() const;

signals:
    // The user asks, from the keyboard or the mouse, for a calculation from
    // the source voltage on.
    void newCalculationRequested();

    // New results or another series: the recommended part may have changed.
    void recommendationChanged();

private:
    void CreateControls();
    void LayOutControls();
    void Refresh();
    void CopyResults();

    QPushButton *cmdNewCalculation = nullptr;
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
    QPushButton *cmdCopyResults = nullptr;
    SpokenNote *lblCopied = nullptr;

    std::optional<ResultsTexts> results_;
    ledcalc::PartsReport report_;
    std::function<std::string()> summaryAddition_;
};
