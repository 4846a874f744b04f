// The worst-case page's controls and how they sit: the inputs in a form,
// then the driving part's drop while one is chosen, a line for a typed
// value outside its range or the figures, with a line for a message, one
// for a warning and one beside the verdict asking whether milliamperes were
// meant, the chart under them, and the battery section under that while the
// supply is cells.
#include <QFormLayout>
#include <QVBoxLayout>

#include "advice/led_forward_voltages.h"
#include "pages/battery_life_view.h"
#include "pages/current_chart_view.h"
#include "pages/readable_figure.h"
#include "pages/worst_case_view.h"
#include "widgets/form_rows.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_combo_box.h"
#include "widgets/spoken_note.h"

using ledcalc::kSupplyPresets;
using ledcalc::kTypicalForwardVoltages;

namespace {

constexpr double kHighestVolts = 100000;
constexpr int kVoltsDecimals = 6;
constexpr double kHighestMilliamps = 100000;
constexpr int kMilliampsDecimals = 4;

void AddChoice(SpokenComboBox &box, const std::string &text)
{
    box.addItem(QString::fromStdString(text));
    box.setItemData(box.count() - 1, QString::fromStdString(ledcalc::SpokenText(text)),
                    Qt::AccessibleTextRole);
}

} // namespace

void WorstCaseView::CreateControls()
{
    cboSupply = new SpokenComboBox(this);
    cboSupply->setObjectName(QStringLiteral("cboSupply"));
    AddChoice(*cboSupply, "As typed");
    for (const auto &preset : kSupplyPresets) {
        AddChoice(*cboSupply, ledcalc::RangeChoiceText(preset.name, preset.lowVolts, preset.highVolts));
    }
    AddChoice(*cboSupply, "Custom");
    txtSupplyLow = new PlainNumberBox(this, "txtSupplyLow", 0, kHighestVolts, kVoltsDecimals);
    txtSupplyHigh = new PlainNumberBox(this, "txtSupplyHigh", 0, kHighestVolts, kVoltsDecimals);

    cboLed = new SpokenComboBox(this);
    cboLed->setObjectName(QStringLiteral("cboLed"));
    AddChoice(*cboLed, "As typed");
    AddChoice(*cboLed, "Typical spread");
    for (const auto &colour : kTypicalForwardVoltages) {
        AddChoice(*cboLed, ledcalc::RangeChoiceText(colour.colour, colour.lowVolts, colour.highVolts));
    }
    AddChoice(*cboLed, "Custom");
    cboLed->setCurrentIndex(kTypicalSpread);
    txtLedLow = new PlainNumberBox(this, "txtLedLow", 0, kHighestVolts, kVoltsDecimals);
    txtLedHigh = new PlainNumberBox(this, "txtLedHigh", 0, kHighestVolts, kVoltsDecimals);

    cboDrivenBy = new SpokenComboBox(this);
    cboDrivenBy->setObjectName(QStringLiteral("cboDrivenBy"));
    cboDrivenBy->setToolTip(
        tr("Typed drop, or the drop of the part that switches the LED, from its datasheet"));
    AddChoice(*cboDrivenBy, "Typed drop");
    // A pin of the user's own is the typed drop.
    for (const ledcalc::DrivePart part : ledcalc::kDriveParts) {
        if (part != ledcalc::DrivePart::OwnPin) {
            AddChoice(*cboDrivenBy, std::string(ledcalc::FiguresOf(part).name));
        }
    }
    txtOtherDrop = new PlainNumberBox(this, "txtOtherDrop", 0, kHighestVolts, kVoltsDecimals);
    txtOtherDrop->setToolTip(tr("A switching transistor's saturation voltage or a logic pin's drop"));
    txtCurrentLimit = new PlainNumberBox(this, "txtCurrentLimit", 0, kHighestMilliamps, kMilliampsDecimals);
    // No limit until the user types one: the typed current is a target, not
    // a maximum.
    txtCurrentLimit->setSpecialValueText(tr("none"));
    txtCurrentLimit->setToolTip(
        tr("The LED's maximum continuous current, from its datasheet; none if empty"));
    txtAmbient = new PlainNumberBox(this, "txtAmbient", ledcalc::kLowestAmbientCelsius,
                                    ledcalc::kHighestAmbientCelsius, 1);
    txtAmbient->setValue(kRoomCelsius);

    // A message or a warning appears as a line of its own, which a screen
    // reader speaks as it appears.
    lblDrivingDrop = MakeFigureLabel(this, "lblDrivingDrop");
    lblDrivingDrop->hide();
    lblKeptFromLast = MakeNote(this, "lblKeptFromLast");
    lblKeptFromLast->hide();
    lblWorstMismatch = MakeNote(this, "lblWorstMismatch");
    lblWorstMismatch->hide();
    lblWorstProblem = MakeNote(this, "lblWorstProblem");
    lblChecking = MakeFigureLabel(this, "lblChecking");
    lblLedModel = MakeFigureLabel(this, "lblLedModel");
    lblWorstCurrent = MakeFigureLabel(this, "lblWorstCurrent");
    lblMayNotLight = MakeNote(this, "lblMayNotLight");
    lblWorstResistorVolts = MakeFigureLabel(this, "lblWorstResistorVolts");
    lblWorstResistorWatts = MakeFigureLabel(this, "lblWorstResistorWatts");
    lblVerdict = MakeFigureLabel(this, "lblVerdict");
    lblWorstCurrentQuestion = MakeNote(this, "lblWorstCurrentQuestion");
    lblWorstRating = MakeFigureLabel(this, "lblWorstRating");
    lblChipSize = MakeFigureLabel(this, "lblChipSize");
    picCurrentChart = new CurrentChartView(this);
    pnlBatteryLife = new BatteryLifeView(this);
    connect(pnlBatteryLife, &BatteryLifeView::capacityChanged, this, &WorstCaseView::circuitChanged);
}

void WorstCaseView::LayOutControls()
{
    auto *inputs = new QFormLayout;
    inputs->setLabelAlignment(Qt::AlignLeft);
    // On a wide window the boxes keep the width their values need.
    inputs->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    inputs->setVerticalSpacing(4);
    AddInputRow(*inputs, tr("Suppl&y:"), cboSupply);
    AddInputRow(*inputs, tr("Lowest supply (V):"), txtSupplyLow);
    AddInputRow(*inputs, tr("Highest supply (V):"), txtSupplyHigh);
    AddInputRow(*inputs, tr("LE&D:"), cboLed);
    AddInputRow(*inputs, tr("Lowest LED voltage (V):"), txtLedLow);
    AddInputRow(*inputs, tr("Highest LED voltage (V):"), txtLedHigh);
    AddInputRow(*inputs, tr("Dr&iven by:"), cboDrivenBy);
    AddInputRow(*inputs, tr("Other drop (V):"), txtOtherDrop);
    AddInputRow(*inputs, tr("Current li&mit (mA):"), txtCurrentLimit);
    AddInputRow(*inputs, tr("Ambient (\u00B0C):"), txtAmbient);

    figures_ = new QWidget(this);
    auto *figures = new QFormLayout;
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setLabelAlignment(Qt::AlignLeft);
    figures->setVerticalSpacing(4);
    figures->addRow(lblWorstProblem);
    figures->addRow(lblChecking);
    figures->addRow(tr("LED model:"), lblLedModel);
    figures->addRow(tr("LED current:"), lblWorstCurrent);
    figures->addRow(lblMayNotLight);
    figures->addRow(tr("Resistor voltage:"), lblWorstResistorVolts);
    figures->addRow(tr("Resistor power:"), lblWorstResistorWatts);
    figures->addRow(tr("Verdict:"), lblVerdict);
    figures->addRow(lblWorstCurrentQuestion);
    figures->addRow(tr("Rating:"), lblWorstRating);
    figures->addRow(tr("Chip size:"), lblChipSize);
    lblWorstProblem->setAccessibleDescription(tr("Worst case"));
    lblWorstMismatch->setAccessibleDescription(tr("Worst case"));
    lblKeptFromLast->setAccessibleDescription(tr("Worst case"));
    lblDrivingDrop->setAccessibleDescription(tr("Other drop"));
    lblMayNotLight->setAccessibleDescription(tr("Warning"));
    lblWorstCurrentQuestion->setAccessibleDescription(tr("Hint"));

    auto *below = new QVBoxLayout(figures_);
    below->setContentsMargins(0, 0, 0, 0);
    below->addLayout(figures);
    below->addSpacing(8);
    below->addWidget(picCurrentChart);
    below->addSpacing(8);
    below->addWidget(pnlBatteryLife);

    // A message stands under the inputs, where the figures it replaces
    // would be, so that the inputs never move under the pointer.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addSpacing(8);
    layout->addWidget(lblDrivingDrop);
    layout->addWidget(lblKeptFromLast);
    layout->addWidget(lblWorstMismatch);
    layout->addWidget(figures_);
    layout->addStretch();
}
