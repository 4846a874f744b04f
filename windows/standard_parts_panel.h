// The panel beside the designed controls that turns each result into a
// resistor a user can buy: the standard values around it in E12 or E24,
// their currents and dissipation, the power rating, the colour bands, a hint
// where the headroom is poor, and a button that copies a summary.
#pragma once

#include <optional>
#include <string>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "standard_parts.h"

class ResistorBandsView;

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

    // The panel's own focusable controls, first and last, for the window's
    // tab order.
    [[nodiscard]] QWidget *FirstControl() const { return cboSeries; }
    [[nodiscard]] QWidget *LastControl() const { return cmdCopyResults; }

private:
    [[nodiscard]] ledcalc::ESeries Series() const;
    [[nodiscard]] ledcalc::PartAdvice Advice() const;
    void Refresh();
    void CopyResults();

    QComboBox *cboSeries = nullptr;
    QLabel *lblRecommended = nullptr;
    QLabel *lblBelow = nullptr;
    QLabel *lblRating = nullptr;
    ResistorBandsView *picBands = nullptr;
    QLabel *lblBands = nullptr;
    QLabel *lblHint = nullptr;
    QPushButton *cmdCopyResults = nullptr;

    std::optional<ResultsTexts> results_;
};
