// The worst-case page at work: fills the ranges from the chosen supply and
// colour, shows the report advice/ writes for the recommended part, and
// starts a new circuit afresh but for where it runs.
#include "pages/worst_case_view.h"

#include <algorithm>
#include <cmath>

#include "advice/cells/cells.h"
#include "advice/current_chart.h"
#include "advice/led_forward_voltages.h"
#include "advice/unit_text.h"
#include "pages/battery_life_view.h"
#include "pages/current_chart_view.h"
#include "pages/readable_figure.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_combo_box.h"
#include "widgets/spoken_note.h"

using ledcalc::kSupplyPresets;
using ledcalc::kTypicalForwardVoltages;

// The order of these calls matters. The controls must exist before they are laid out or connected,
// and the layout makes figures_, which Refresh shows or hides. Connecting comes after
// CreateControls has set the LED list to its typical spread and the ambient box to 25, so those
// first settings run no handler. The closing Refresh then fills the figures once, with nothing
// typed yet.
WorstCaseView::WorstCaseView(QWidget *parent) : AdvicePage(tr("Worst case"), parent)
{
    setObjectName(QStringLiteral("grpWorstCase"));
    CreateControls();
    LayOutControls();
    ConnectEvents();
    Refresh();
}

void WorstCaseView::ConnectEvents()
{
    connect(cboSupply, &QComboBox::currentIndexChanged, this, &WorstCaseView::FillSupply);
    connect(cboLed, &QComboBox::currentIndexChanged, this, &WorstCaseView::FillLed);
    connect(cboDrivenBy, &QComboBox::currentIndexChanged, this, [this] {
        ShowDrivingPart();
        Refresh();
    });
    for (PlainNumberBox *box : {txtSupplyLow, txtSupplyHigh}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { MarkCustom(*cboSupply); });
    }
    for (PlainNumberBox *box : {txtLedLow, txtLedHigh}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { MarkCustom(*cboLed); });
    }
    for (PlainNumberBox *box : {txtOtherDrop, txtCurrentLimit, txtAmbient}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &WorstCaseView::Refresh);
    }
    // The line on what a new calculation kept goes once the user changes it.
    const auto forgetKept = [this] {
        if (!filling_) {
            ShowKept({});
        }
    };
    connect(cboSupply, &QComboBox::currentIndexChanged, this, forgetKept);
    for (PlainNumberBox *box : {txtSupplyLow, txtSupplyHigh, txtAmbient}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, forgetKept);
    }
}

QList<QWidget *> WorstCaseView::TabOrder() const
{
    return QList<QWidget *>{cboSupply,
                            txtSupplyLow,
                            txtSupplyHigh,
                            cboLed,
                            txtLedLow,
                            txtLedHigh,
                            cboDrivenBy,
                            txtOtherDrop,
                            txtCurrentLimit,
                            txtAmbient,
                            lblDrivingDrop,
                            lblKeptFromLast,
                            lblWorstMismatch,
                            lblWorstProblem,
                            lblChecking,
                            lblLedModel,
                            lblWorstCurrent,
                            lblMayNotLight,
                            lblWorstResistorVolts,
                            lblWorstResistorWatts,
                            lblVerdict,
                            lblWorstCurrentQuestion,
                            lblWorstRating,
                            lblChipSize,
                            picCurrentChart} +
           pnlBatteryLife->TabOrder();
}

QList<QWidget *> WorstCaseView::ScreenReaderStops() const
{
    return QList<QWidget *>{lblDrivingDrop,        lblKeptFromLast, lblWorstMismatch,
                            lblWorstProblem,       lblChecking,     lblLedModel,
                            lblWorstCurrent,       lblMayNotLight,  lblWorstResistorVolts,
                            lblWorstResistorWatts, lblVerdict,      lblWorstCurrentQuestion,
                            lblWorstRating,        lblChipSize,     picCurrentChart} +
           pnlBatteryLife->ScreenReaderStops();
}

AdvicePageKind WorstCaseView::Kind()
{
    return {tr("&Worst case"), QStringLiteral("pgWorstCase"), &BuildAdvicePage<WorstCaseView>};
}

// The chart's lowest share comes with the design, which refreshes the page.
void WorstCaseView::ShowCircuit(const Circuit &circuit)
{
    const double share = circuit.lowestShare.value_or(lowestShare_);
    // The page's own news comes back to it as the window passes it on:
    // nothing new to show then, and the battery's run-downs are not cheap.
    const bool same = shown_ && circuit.typed == typed_ && circuit.recommendedOhms == recommendedOhms_ &&
                      circuit.series == series_ && share == lowestShare_;
    lowestShare_ = share;
    if (same) {
        return;
    }
    shown_ = true;
    ShowDesign(circuit.typed, circuit.recommendedOhms, circuit.series);
}

void WorstCaseView::AddTo(Circuit &circuit) const
{
    circuit.worst = Question();
    circuit.checkedOhms = CheckedOhms();
    circuit.cells = Cells();
}

void WorstCaseView::ShowDesign(const std::optional<Typed> &typed, std::optional<double> recommendedOhms,
                               ledcalc::ESeries series)
{
    typed_ = typed;
    recommendedOhms_ = recommendedOhms;
    series_ = series;
    ShowAsTypedChoices();
    ShowDrivingPart();
    // Each refills its boxes where it follows the typed values, and refreshes.
    FillSupply(cboSupply->currentIndex());
    FillLed(cboLed->currentIndex());
}

// Quietly: the next ShowCircuit fills the LED's range from the new typed
// values and refreshes the page once, rather than each box refreshing it
// with the last circuit's values. The lowest share returns with the strings
// page's, which starts afresh too.
void WorstCaseView::StartNewCircuit()
{
    {
        const QSignalBlocker quietLed(cboLed);
        const QSignalBlocker quietDrivenBy(cboDrivenBy);
        const QSignalBlocker quietDrop(txtOtherDrop);
        const QSignalBlocker quietLimit(txtCurrentLimit);
        cboLed->setCurrentIndex(kTypicalSpread);
        cboDrivenBy->setCurrentIndex(kTypedDrop);
        ShowDrivingPart();
        txtOtherDrop->setValue(0);
        txtCurrentLimit->setValue(0);
    }
    lowestShare_ = kDefaultLowestShare;
    shown_ = false; // the boxes reset quietly: the next circuit is shown whatever it is
    const double ambient = txtAmbient->value();
    ShowKept(ledcalc::KeptFromLastText(KeptSupplyText(),
                                       ambient != kRoomCelsius ? std::optional(ambient) : std::nullopt));
}

// The supply as its list names it, or the range typed for it; empty while
// it follows the typed value, which keeps nothing of the last one.
std::string WorstCaseView::KeptSupplyText() const
{
    const int choice = cboSupply->currentIndex();
    if (choice == kAsTyped) {
        return {};
    }
    if (choice <= static_cast<int>(kSupplyPresets.size())) {
        return cboSupply->currentText().toStdString();
    }
    return ledcalc::RangeChoiceText("your own range", txtSupplyLow->value(), txtSupplyHigh->value());
}

// Spoken as it appears, and with the supply list, where the focus lands as
// the page is turned to.
void WorstCaseView::ShowKept(const std::string &kept)
{
    AnnounceNote(*lblKeptFromLast, kept, lblKeptFromLast->text().toStdString());
    cboSupply->setAccessibleDescription(QString::fromStdString(ledcalc::SpokenText(kept)));
}

// "As typed (12 V)", "Typical spread (2-2.4 V)": each choice says which
// values it stands for.
void WorstCaseView::ShowAsTypedChoices()
{
    // Gives one of three texts: without a range "As typed (calculate first)", with equal ends a
    // single value such as "As typed (12 V)", otherwise both ends.
    const auto show = [](SpokenComboBox &choices, int choice, const std::string &name,
                         const std::optional<Range> &range) {
        const std::string text = !range ? name + " (calculate first)"
                                 : range->low == range->high
                                     ? name + " (" + ledcalc::InputText(range->low) + " V)"
                                     : ledcalc::RangeChoiceText(name, range->low, range->high);
        choices.setItemText(choice, QString::fromStdString(text));
        // The spoken form is stored apart from the visible text, so both must be set together or a
        // screen reader would go on reading the old values.
        choices.setItemData(choice, QString::fromStdString(ledcalc::SpokenText(text)),
                            Qt::AccessibleTextRole);
    };
    const auto exactly = [](double volts) { return Range{volts, volts}; };
    show(*cboSupply, kAsTyped, "As typed",
         typed_ ? std::optional(exactly(typed_->sourceVolts)) : std::nullopt);
    show(*cboLed, kAsTyped, "As typed", typed_ ? std::optional(exactly(typed_->ledVolts)) : std::nullopt);
    show(*cboLed, kTypicalSpread, "Typical spread",
         typed_ ? std::optional(TypicalSpread(typed_->ledVolts)) : std::nullopt);
}

// Choice 0 is the typed voltage at both ends, and choice 1 is preset 0, hence the subtraction.
// "Custom" stands one past the last preset, so the upper bound keeps it from indexing the table;
// it leaves the range empty, and FillRange then keeps the boxes.
void WorstCaseView::FillSupply(int choice)
{
    std::optional<Range> range;
    if (choice == kAsTyped && typed_) {
        range = Range{typed_->sourceVolts, typed_->sourceVolts};
    } else if (choice > kAsTyped && choice <= static_cast<int>(kSupplyPresets.size())) {
        const auto &preset = kSupplyPresets.at(static_cast<std::size_t>(choice - 1));
        range = Range{preset.lowVolts, preset.highVolts};
    }
    FillRange(*txtSupplyLow, *txtSupplyHigh, range);
}

// Two choices precede the colours here, so choice 2 is colour 0. Either of those two without typed
// values matches no branch and leaves the range empty, as "Custom" does.
void WorstCaseView::FillLed(int choice)
{
    std::optional<Range> range;
    if (choice == kAsTyped && typed_) {
        range = Range{typed_->ledVolts, typed_->ledVolts};
    } else if (choice == kTypicalSpread && typed_) {
        range = TypicalSpread(typed_->ledVolts);
    } else if (choice >= kFirstColour &&
               choice < kFirstColour + static_cast<int>(kTypicalForwardVoltages.size())) {
        const auto &colour = kTypicalForwardVoltages.at(static_cast<std::size_t>(choice - kFirstColour));
        range = Range{colour.lowVolts, colour.highVolts};
    }
    FillRange(*txtLedLow, *txtLedHigh, range);
}

// LEDs of one type round the typed voltage, none below 0, to the boxes'
// decimals (2.1 V less 0.2 V is 1.9, not 1.9000000000000001).
WorstCaseView::Range WorstCaseView::TypicalSpread(double ledVolts)
{
    // The factor 1e6 goes with the six decimals the voltage boxes are made with; change both
    // together.
    const auto boxed = [](double volts) { return std::round(volts * 1e6) / 1e6; };
    // With a spread of 0.2 V, a typed 0.1 V would reach down to -0.1 V; it becomes 0 to 0.3 V.
    return {std::max(0.0, boxed(ledVolts - ledcalc::kTypicalLedSpreadVolts)),
            boxed(ledVolts + ledcalc::kTypicalLedSpreadVolts)};
}

std::optional<ledcalc::DrivePart> WorstCaseView::DrivingPart() const
{
    const int choice = cboDrivenBy->currentIndex();
    // The list leaves out the last part, a pin of the user's own.
    if (choice > kTypedDrop && choice < static_cast<int>(ledcalc::kDriveParts.size())) {
        return ledcalc::kDriveParts.at(static_cast<std::size_t>(choice - 1));
    }
    return std::nullopt;
}

double WorstCaseView::TypedAmps() const
{
    return typed_ ? typed_->currentAmps : 0;
}

// The box keeps its value as the user returns to the typed drop, for them
// to type over.
void WorstCaseView::ShowDrivingPart()
{
    const std::optional<ledcalc::DrivePart> part = DrivingPart();
    txtOtherDrop->setReadOnly(part.has_value());
    if (!part) {
        ShowFigure(*lblDrivingDrop, QString());
        lblDrivingDrop->hide();
        return;
    }
    const ledcalc::DrivePartFigures &figures = ledcalc::FiguresOf(*part);
    const double typical = ledcalc::DropAt(figures, TypedAmps(), false);
    {
        const QSignalBlocker quiet(txtOtherDrop);
        txtOtherDrop->setValue(typical);
    }
    const std::string line = ledcalc::DrivingDropText(
        txtOtherDrop->value(), ledcalc::DropAt(figures, TypedAmps(), true), TypedAmps(), figures.source);
    ShowFigure(*lblDrivingDrop, QString::fromStdString(line));
    lblDrivingDrop->setVisible(!line.empty());
}

// A custom range, or "As typed" before anything was typed, keeps the boxes.
void WorstCaseView::FillRange(PlainNumberBox &low, PlainNumberBox &high, const std::optional<Range> &range)
{
    if (range) {
        // setValue emits valueChanged before it returns, so MarkCustom runs inside these two
        // calls. Without the flag, the first write would switch the list to "Custom" and lose the
        // choice just made.
        filling_ = true;
        low.setValue(range->low);
        high.setValue(range->high);
        filling_ = false;
    }
    // Needed even after the boxes were written: setValue emits nothing for a value the box already
    // holds, yet ShowDesign may have brought another resistor or series.
    Refresh();
}

// A range typed by hand is the list's last choice, "Custom".
void WorstCaseView::MarkCustom(SpokenComboBox &choices)
{
    if (!filling_) {
        // Unblocked, the new index would run FillSupply or FillLed and so a second Refresh. The
        // blocker ends with this block, before the Refresh below.
        const QSignalBlocker quiet(choices);
        choices.setCurrentIndex(choices.count() - 1);
    }
    Refresh();
}

ledcalc::WorstCaseQuestion WorstCaseView::Question() const
{
    std::optional<ledcalc::WorstCaseQuestion::Typed> typed;
    if (typed_) {
        typed = ledcalc::WorstCaseQuestion::Typed{typed_->sourceVolts, typed_->ledVolts, typed_->currentAmps};
    }
    ledcalc::WorstCaseQuestion question{{txtSupplyLow->value(), txtSupplyHigh->value(), txtLedLow->value(),
                                         txtLedHigh->value(), txtOtherDrop->value(), TypedCurve()},
                                        txtCurrentLimit->value() / 1000,
                                        txtAmbient->value(),
                                        typed,
                                        lowestShare_};
    // A driving part's drop varies from part to part, not with the supply:
    // its most at the lowest corner, the typical in the box at the highest.
    if (const std::optional<ledcalc::DrivePart> part = DrivingPart()) {
        question.spread.otherDropLowVolts = ledcalc::DropAt(ledcalc::FiguresOf(*part), TypedAmps(), true);
    }
    // Cells bring their own resistance into the loop: the most when spent.
    if (const std::optional<ledcalc::CellPreset> cells = ChosenCells()) {
        question.spread.sourceLowOhms = ledcalc::SpentOhms(*cells);
        question.spread.sourceHighOhms = ledcalc::FreshOhms(*cells);
    }
    return question;
}

std::optional<double> WorstCaseView::CheckedOhms() const
{
    return ledcalc::CheckedOhms(recommendedOhms_, series_, Question());
}

// The typed LED's voltage follows its current along its family's curve
// through the typed point.
ledcalc::LedCurve WorstCaseView::TypedCurve() const
{
    return typed_ ? ledcalc::TypicalCurve(typed_->ledVolts, typed_->currentAmps) : ledcalc::LedCurve{};
}

std::optional<ledcalc::DriverCells> WorstCaseView::Cells() const
{
    const std::optional<ledcalc::CellPreset> cells = ChosenCells();
    if (!cells) {
        return std::nullopt;
    }
    return ledcalc::DriverCells{*cells, pnlBatteryLife->CapacityMilliampHours()};
}

std::optional<ledcalc::CellPreset> WorstCaseView::ChosenCells() const
{
    const int choice = cboSupply->currentIndex();
    if (choice > kAsTyped && choice <= static_cast<int>(kSupplyPresets.size())) {
        return ledcalc::CellsOfPreset(kSupplyPresets.at(static_cast<std::size_t>(choice - 1)).supply);
    }
    return std::nullopt;
}

ledcalc::WorstCaseQuestion WorstCaseView::DefaultQuestion() const
{
    const Typed typed = typed_.value_or(Typed{});
    // Through the boxes' own rounding, so that an untouched page compares equal.
    const auto rounded = [](const PlainNumberBox *box, double value) {
        return box->valueFromText(box->textFromValue(value));
    };
    const Range led = TypicalSpread(typed.ledVolts);
    return {{rounded(txtSupplyLow, typed.sourceVolts), rounded(txtSupplyHigh, typed.sourceVolts),
             rounded(txtLedLow, led.low), rounded(txtLedHigh, led.high), 0, TypedCurve()},
            0,
            kRoomCelsius,
            Question().typed,
            lowestShare_};
}

std::string WorstCaseView::SummarySection() const
{
    if (!typed_ || Question() == DefaultQuestion()) {
        return {};
    }
    const ledcalc::WorstCaseQuestion question = Question();
    const std::string battery = pnlBatteryLife->SummarySection();
    const std::optional<ledcalc::DrivePart> part = DrivingPart();
    return ledcalc::WorstCaseSummary(question, ledcalc::ReportWorstCase(recommendedOhms_, series_, question),
                                     part ? ledcalc::FiguresOf(*part).name : std::string_view()) +
           (battery.empty() ? std::string() : "\n" + battery);
}

void WorstCaseView::Refresh()
{
    const ledcalc::WorstCaseQuestion question = Question();
    const ledcalc::WorstCaseReport report = ledcalc::ReportWorstCase(recommendedOhms_, series_, question);
    // A message appears afresh, so that a screen reader speaks it; the
    // figures that would mix the typed values with ranges that exclude them
    // are hidden while it shows.
    const bool changed = lblWorstMismatch->text().toStdString() != report.mismatch;
    const std::string questionBefore = lblWorstCurrentQuestion->text().toStdString();
    ShowFigure(*lblWorstMismatch, QString::fromStdString(report.mismatch));
    if (report.mismatch.empty()) {
        lblWorstMismatch->hide();
    } else if (changed || lblWorstMismatch->isHidden()) {
        lblWorstMismatch->hide();
        lblWorstMismatch->show();
    }
    figures_->setVisible(report.mismatch.empty());
    // Hidden while there is none, so that it borrows no name.
    ShowFigure(*lblWorstProblem, QString::fromStdString(report.problem));
    lblWorstProblem->setVisible(!report.problem.empty());
    ShowFigure(*lblMayNotLight, QString::fromStdString(report.mayNotLight));
    lblMayNotLight->setVisible(!report.mayNotLight.empty());
    ShowFigureOrNone(*lblChecking, report.checking);
    lblChecking->setVisible(!report.checking.empty());
    ShowFigureOrNone(*lblLedModel, report.ledModel);
    ShowFigureOrNone(*lblWorstCurrent, report.currentRange);
    ShowFigureOrNone(*lblWorstResistorVolts, report.resistorVolts);
    ShowFigureOrNone(*lblWorstResistorWatts, report.resistorWatts);
    ShowFigureOrNone(*lblVerdict, report.verdict);
    // Spoken once as it appears or changes, like a message.
    AnnounceNote(*lblWorstCurrentQuestion, report.currentQuestion, questionBefore);
    ShowFigureOrNone(*lblWorstRating, report.rating);
    ShowFigureOrNone(*lblChipSize, report.chip);
    picCurrentChart->SetChart(ledcalc::WorstCaseChart(recommendedOhms_, series_, question));
    ShowBatteryLife(question, report);
    emit circuitChanged();
}

// The battery section while the supply chosen is cells and the page has
// figures for the part.
void WorstCaseView::ShowBatteryLife(const ledcalc::WorstCaseQuestion &question,
                                    const ledcalc::WorstCaseReport &report)
{
    const std::optional<ledcalc::CellPreset> cells = ChosenCells();
    if (!cells || report.currentRange.empty()) {
        pnlBatteryLife->ShowBattery(std::nullopt);
        return;
    }
    ledcalc::BatteryQuestion battery;
    battery.worst = question;
    battery.series = series_;
    battery.checkedOhms = CheckedOhms();
    battery.cells = *cells;
    pnlBatteryLife->ShowBattery(battery);
}
