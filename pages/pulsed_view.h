// The Pulsed page beside the others: an LED driven steady, dimmed by PWM,
// multiplexed over digits or rows, or charlieplexed over pins, on the
// worst-case page's circuit. The user says how it is driven, how bright it
// should be, what drives its segments and common lines and what its
// datasheet allows in pulses; the page shows the verdict, the peak and
// average currents, the resistor, the limits it meets and what it assumes.
// The model and the words come from advice/pulsed/; this page only shows
// them.
#pragma once

#include <array>
#include <optional>
#include <string>

#include <QLabel>

#include "advice/pulsed/pulsed_report.h"
#include "pages/advice_page.h"

class QFormLayout;
class QGridLayout;
class PlainNumberBox;
class SpokenComboBox;
class SpokenNote;

class PulsedView : public AdvicePage {
    Q_OBJECT
public:
    explicit PulsedView(QWidget *parent = nullptr);

    // Its tab, which waits for the first calculation or the first showing.
    [[nodiscard]] static AdvicePageKind Kind();

    // A new calculation, another series or another worst case: the circuit
    // the pulses run on, and the typed current the brightness starts from.
    void ShowCircuit(const Circuit &circuit) override;

    // A new calculation that starts a new circuit: every input as the page
    // starts, the brightness and the steady limit taken afresh from the
    // next circuit shown; the page counts as seen again only once it is
    // turned to (or is still shown).
    void StartNewCircuit() override;

    // The section Copy Results adds; empty before the page was first turned
    // to.
    [[nodiscard]] std::string SummarySection() const override;

    [[nodiscard]] QList<QWidget *> TabOrder() const override;
    [[nodiscard]] QList<QWidget *> ScreenReaderStops() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // A figure of the report, the row it stands on and the text it shows.
    struct FigureRow {
        QLabel *label = nullptr;
        std::string ledcalc::PulsedReport::*text = nullptr;
    };

    void CreateControls();
    void CreateInputs();
    void CreateFigures();
    void LayOutControls();
    void ConnectInputs();
    void ResetInputs();
    void FollowCircuit();
    void ShowRowsOfMode();
    void ArrangeInputs();
    [[nodiscard]] ledcalc::DriveMode Mode() const;
    [[nodiscard]] ledcalc::PulsedQuestion Question() const;
    void Refresh();

    // The inputs.
    SpokenComboBox *cboPulsedMode = nullptr;
    PlainNumberBox *txtPulsedBrightness = nullptr;
    PlainNumberBox *txtPulsedDuty = nullptr;
    PlainNumberBox *txtPulsedFrequency = nullptr;
    PlainNumberBox *txtPulsedDigits = nullptr;
    PlainNumberBox *txtPulsedSegments = nullptr;
    PlainNumberBox *txtPulsedPins = nullptr;
    PlainNumberBox *txtPulsedDigitTime = nullptr;
    SpokenComboBox *cboSegmentPart = nullptr;
    SpokenComboBox *cboCommonPart = nullptr;
    PlainNumberBox *txtOwnPinLimit = nullptr;
    PlainNumberBox *txtOwnPinDrop = nullptr;
    PlainNumberBox *txtPulseSteady = nullptr;
    PlainNumberBox *txtPulsePeak = nullptr;
    PlainNumberBox *txtPulseDuty = nullptr;
    PlainNumberBox *txtPulseWidth = nullptr;

    // The figures.
    SpokenNote *lblPulsedProblem = nullptr;
    SpokenNote *lblPulsedQuestion = nullptr;
    SpokenNote *lblPulsedVerdict = nullptr;
    std::array<FigureRow, 13> figures_{};

    // The inputs stand in two forms: side by side where the page is wide
    // enough, one under the other where not.
    QFormLayout *driveForm_ = nullptr;  // how it is driven and by what
    QFormLayout *ratingForm_ = nullptr; // the LED's pulse rating
    QFormLayout *figureForm_ = nullptr;
    QGridLayout *inputsGrid_ = nullptr;
    QWidget *driveBox_ = nullptr;
    QWidget *ratingBox_ = nullptr;
    int inputColumns_ = 0;

    ledcalc::ESeries series_ = ledcalc::ESeries::E12;
    ledcalc::WorstCaseQuestion worst_;
    std::optional<Circuit::Typed> typed_;
    ledcalc::PulsedReport report_;
    // The brightness and the steady limit follow the circuit until the
    // user types in them.
    bool brightnessTyped_ = false;
    bool steadyTyped_ = false;
    bool shown_ = false; // a circuit has been shown since the inputs were last reset
    bool seen_ = false;  // the page was shown: built early, it is not yet the user's
};
