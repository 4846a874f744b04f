// The worst-case page beside the standard parts: the supply and LED voltage
// ranges (typed, from presets or by colour), another drop in the loop
// (typed, or a driving part's at the typed current), the LED's current
// limit and the ambient temperature; and for the recommended part the
// current over all corners, the resistor's highest voltage and power, a
// verdict with the safe value (and beside it whether milliamperes were
// meant, where the typed current is one no such LED takes), the derated
// rating and a chip size, a chart of the current over the supply, and while
// the supply is cells how long they run the LED. Where a typed voltage lies
// outside its chosen range the page says so instead. The arithmetic and the
// texts come from advice/; this page only shows them.
#pragma once

#include <optional>
#include <string>

#include <QLabel>

#include "advice/cells/cells.h"
#include "advice/cells/driver_hours.h"
#include "advice/pulsed/drive_parts.h"
#include "advice/standard_parts.h"
#include "advice/worst_case_text.h"
#include "pages/advice_page.h"

class BatteryLifeView;
class CurrentChartView;
class PlainNumberBox;
class SpokenComboBox;
class SpokenNote;

class WorstCaseView : public AdvicePage {
    Q_OBJECT
public:
    explicit WorstCaseView(QWidget *parent = nullptr);

    // Its tab, which waits for the first calculation or the first showing.
    [[nodiscard]] static AdvicePageKind Kind();

    // The typed values of the latest calculation, which "As typed" follows
    // and the ranges must hold.
    using Typed = Circuit::Typed;

    // A new calculation or another series: the part the page is about; and
    // the share of the wanted current the chart marks as the lowest
    // acceptable, the strings page's.
    void ShowCircuit(const Circuit &circuit) override;

    // What the page's inputs ask, as they stand; the resistor the page
    // checks: the recommended part, or for an LED at or above its source the
    // one it needs (0: none); and the cells the chosen supply stands for,
    // with the battery section's capacity, none for a supply that is no
    // cells.
    void AddTo(Circuit &circuit) const override;

    // A new calculation that starts a new circuit: the LED's range, the
    // other drop (typed again) and the limit, which were the last circuit's, return to
    // how the page starts, for the next ShowCircuit to fill from the new
    // typed values. The supply and the ambient temperature stay, as where
    // the circuit runs, and a line under the inputs says so.
    void StartNewCircuit() override;

    // The section Copy Results adds; empty while every input is as the page
    // starts.
    [[nodiscard]] std::string SummarySection() const override;

    [[nodiscard]] QList<QWidget *> TabOrder() const override;
    [[nodiscard]] QList<QWidget *> ScreenReaderStops() const override;

private:
    void ShowDesign(const std::optional<Typed> &typed, std::optional<double> recommendedOhms,
                    ledcalc::ESeries series);
    [[nodiscard]] ledcalc::WorstCaseQuestion Question() const;
    [[nodiscard]] std::optional<double> CheckedOhms() const;
    [[nodiscard]] std::optional<ledcalc::DriverCells> Cells() const;
    void CreateControls();
    void LayOutControls();
    void ConnectEvents();
    void FillSupply(int choice);
    void FillLed(int choice);
    struct Range {
        double low = 0;
        double high = 0;
    };
    // The driving part chosen, none where the drop is typed.
    [[nodiscard]] std::optional<ledcalc::DrivePart> DrivingPart() const;
    [[nodiscard]] double TypedAmps() const;
    // The chosen part's typical drop at the typed current in the box, which
    // only the part fills then, and the line that says how the worst case
    // takes it.
    void ShowDrivingPart();
    void FillRange(PlainNumberBox &low, PlainNumberBox &high, const std::optional<Range> &range);
    void MarkCustom(SpokenComboBox &choices);
    // The page's own choices: the supply as typed, LEDs of one type round
    // the typed voltage, no other drop, no limit, room temperature.
    [[nodiscard]] ledcalc::WorstCaseQuestion DefaultQuestion() const;
    [[nodiscard]] ledcalc::LedCurve TypedCurve() const;
    [[nodiscard]] std::optional<ledcalc::CellPreset> ChosenCells() const;
    [[nodiscard]] static Range TypicalSpread(double ledVolts);
    void ShowAsTypedChoices();
    void ShowKept(const std::string &kept);
    [[nodiscard]] std::string KeptSupplyText() const;
    void Refresh();
    void ShowBatteryLife(const ledcalc::WorstCaseQuestion &question, const ledcalc::WorstCaseReport &report);

    SpokenComboBox *cboSupply = nullptr;
    PlainNumberBox *txtSupplyLow = nullptr;
    PlainNumberBox *txtSupplyHigh = nullptr;
    SpokenComboBox *cboLed = nullptr;
    PlainNumberBox *txtLedLow = nullptr;
    PlainNumberBox *txtLedHigh = nullptr;
    SpokenComboBox *cboDrivenBy = nullptr;
    PlainNumberBox *txtOtherDrop = nullptr;
    PlainNumberBox *txtCurrentLimit = nullptr;
    PlainNumberBox *txtAmbient = nullptr;
    QLabel *lblDrivingDrop = nullptr;      // the driving part's drop, while one is chosen
    SpokenNote *lblKeptFromLast = nullptr; // what a new calculation kept, until the user changes it
    QLabel *lblWorstMismatch = nullptr;
    QLabel *lblWorstProblem = nullptr;
    QLabel *lblChecking = nullptr;
    QLabel *lblLedModel = nullptr;
    QLabel *lblWorstCurrent = nullptr;
    QLabel *lblMayNotLight = nullptr;
    QLabel *lblWorstResistorVolts = nullptr;
    QLabel *lblWorstResistorWatts = nullptr;
    QLabel *lblVerdict = nullptr;
    SpokenNote *lblWorstCurrentQuestion = nullptr; // did you mean milliamperes, where the typed current asks
    QLabel *lblWorstRating = nullptr;
    QLabel *lblChipSize = nullptr;
    CurrentChartView *picCurrentChart = nullptr;
    BatteryLifeView *pnlBatteryLife = nullptr; // shown while the supply is cells
    QWidget *figures_ = nullptr; // everything below the inputs, hidden while a typed value is out of range

    // Ambient temperature where the user gives none.
    static constexpr double kRoomCelsius = 25;
    // Where the choices of the two lists stand: "As typed" first, then on
    // the LED list a typical spread round the typed voltage, which it starts
    // with, then the presets or colours, "Custom" last.
    static constexpr int kAsTyped = 0;
    static constexpr int kTypicalSpread = 1;
    static constexpr int kFirstColour = 2;
    // On the driving parts' list: the typed drop first, then the parts.
    static constexpr int kTypedDrop = 0;

    // The strings page's lowest acceptable share, as that page starts.
    static constexpr double kDefaultLowestShare = 0.5;

    std::optional<Typed> typed_;
    std::optional<double> recommendedOhms_;
    ledcalc::ESeries series_ = ledcalc::ESeries::E12;
    double lowestShare_ = kDefaultLowestShare;
    bool shown_ = false;   // a circuit has been shown since the boxes were last reset
    bool filling_ = false; // the page itself is writing the boxes
};
