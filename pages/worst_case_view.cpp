// The worst-case page: fills the ranges from the chosen supply and colour,
// and shows the report advice/ writes for the recommended part.
#include "pages/worst_case_view.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include "advice/led_forward_voltages.h"
#include "pages/readable_figure.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_combo_box.h"
#include "widgets/spoken_note.h"

using ledcalc::kSupplyPresets;
using ledcalc::kTypicalForwardVoltages;

namespace {

// Where the choices of the two lists stand: "As typed" first, then the
// presets or colours, "Custom" last.
constexpr int kAsTyped = 0;

constexpr double kHighestVolts = 100000;
constexpr int kVoltsDecimals = 6;
constexpr double kHighestMilliamps = 100000;
constexpr int kMilliampsDecimals = 4;
constexpr double kLowestCelsius = -55;
constexpr double kHighestCelsius = 155;
constexpr double kRoomCelsius = 25;

void AddChoice(SpokenComboBox &box, const std::string &text)
{
    box.addItem(QString::fromStdString(text));
    box.setItemData(box.count() - 1, QString::fromStdString(ledcalc::SpokenText(text)),
                    Qt::AccessibleTextRole);
}

// A form row whose label names the input for a screen reader too.
void AddInputRow(QFormLayout &form, const QString &label, QWidget *input)
{
    auto *caption = new QLabel(label, form.parentWidget());
    caption->setBuddy(input);
    input->setAccessibleName(QString(label).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
    form.addRow(caption, input);
}

SpokenNote *MakeNote(QWidget *parent, const char *name)
{
    auto *note = new SpokenNote(parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setWordWrap(true);
    note->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return note;
}

bool SameQuestion(const ledcalc::WorstCaseQuestion &a, const ledcalc::WorstCaseQuestion &b)
{
    return a.spread.supplyLowVolts == b.spread.supplyLowVolts &&
           a.spread.supplyHighVolts == b.spread.supplyHighVolts &&
           a.spread.ledLowVolts == b.spread.ledLowVolts && a.spread.ledHighVolts == b.spread.ledHighVolts &&
           a.spread.otherDropVolts == b.spread.otherDropVolts && a.limitAmps == b.limitAmps &&
           a.ambientCelsius == b.ambientCelsius;
}

} // namespace

WorstCaseView::WorstCaseView(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpWorstCase"));
    // A page of its own: its tab shows the title, and a screen reader
    // still hears it as the group's name.
    setAccessibleName(tr("Worst case"));
    setFlat(true);
    CreateControls();
    LayOutControls();
    ConnectEvents();
    Refresh();
}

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
    for (const auto &colour : kTypicalForwardVoltages) {
        AddChoice(*cboLed, ledcalc::RangeChoiceText(colour.colour, colour.lowVolts, colour.highVolts));
    }
    AddChoice(*cboLed, "Custom");
    txtLedLow = new PlainNumberBox(this, "txtLedLow", 0, kHighestVolts, kVoltsDecimals);
    txtLedHigh = new PlainNumberBox(this, "txtLedHigh", 0, kHighestVolts, kVoltsDecimals);

    txtOtherDrop = new PlainNumberBox(this, "txtOtherDrop", 0, kHighestVolts, kVoltsDecimals);
    txtOtherDrop->setToolTip(tr("A switching transistor's saturation voltage or a logic pin's drop"));
    txtCurrentLimit = new PlainNumberBox(this, "txtCurrentLimit", 0, kHighestMilliamps, kMilliampsDecimals);
    txtCurrentLimit->setToolTip(tr("The LED's maximum continuous current, from its datasheet"));
    txtAmbient = new PlainNumberBox(this, "txtAmbient", kLowestCelsius, kHighestCelsius, 1);
    txtAmbient->setValue(kRoomCelsius);

    // A message or a warning appears as a line of its own, which a screen
    // reader speaks as it appears.
    lblWorstProblem = MakeNote(this, "lblWorstProblem");
    lblWorstCurrent = MakeFigureLabel(this, "lblWorstCurrent");
    lblMayNotLight = MakeNote(this, "lblMayNotLight");
    lblWorstResistorVolts = MakeFigureLabel(this, "lblWorstResistorVolts");
    lblWorstResistorWatts = MakeFigureLabel(this, "lblWorstResistorWatts");
    lblVerdict = MakeFigureLabel(this, "lblVerdict");
    lblWorstRating = MakeFigureLabel(this, "lblWorstRating");
    lblChipSize = MakeFigureLabel(this, "lblChipSize");
}

void WorstCaseView::LayOutControls()
{
    auto *inputs = new QFormLayout;
    inputs->setLabelAlignment(Qt::AlignLeft);
    inputs->setVerticalSpacing(4);
    AddInputRow(*inputs, tr("Suppl&y:"), cboSupply);
    AddInputRow(*inputs, tr("Lowest supply (V):"), txtSupplyLow);
    AddInputRow(*inputs, tr("Highest supply (V):"), txtSupplyHigh);
    AddInputRow(*inputs, tr("LE&D:"), cboLed);
    AddInputRow(*inputs, tr("Lowest LED voltage (V):"), txtLedLow);
    AddInputRow(*inputs, tr("Highest LED voltage (V):"), txtLedHigh);
    AddInputRow(*inputs, tr("Other drop (V):"), txtOtherDrop);
    AddInputRow(*inputs, tr("Current limit (mA):"), txtCurrentLimit);
    AddInputRow(*inputs, tr("Ambient (\u00B0C):"), txtAmbient);

    auto *figures = new QFormLayout;
    figures->setLabelAlignment(Qt::AlignLeft);
    figures->setVerticalSpacing(4);
    figures->addRow(lblWorstProblem);
    figures->addRow(tr("LED current:"), lblWorstCurrent);
    figures->addRow(lblMayNotLight);
    figures->addRow(tr("Resistor voltage:"), lblWorstResistorVolts);
    figures->addRow(tr("Resistor power:"), lblWorstResistorWatts);
    figures->addRow(tr("Verdict:"), lblVerdict);
    figures->addRow(tr("Rating:"), lblWorstRating);
    figures->addRow(tr("Chip size:"), lblChipSize);
    lblWorstProblem->setAccessibleDescription(tr("Worst case"));
    lblMayNotLight->setAccessibleDescription(tr("Warning"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addSpacing(8);
    layout->addLayout(figures);
    layout->addStretch();
}

void WorstCaseView::ConnectEvents()
{
    connect(cboSupply, &QComboBox::currentIndexChanged, this, &WorstCaseView::FillSupply);
    connect(cboLed, &QComboBox::currentIndexChanged, this, &WorstCaseView::FillLed);
    for (PlainNumberBox *box : {txtSupplyLow, txtSupplyHigh}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { MarkCustom(*cboSupply); });
    }
    for (PlainNumberBox *box : {txtLedLow, txtLedHigh}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { MarkCustom(*cboLed); });
    }
    connect(txtCurrentLimit, &QDoubleSpinBox::valueChanged, this, [this] {
        limitEdited_ = limitEdited_ || !filling_;
        Refresh();
    });
    for (PlainNumberBox *box : {txtOtherDrop, txtAmbient}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &WorstCaseView::Refresh);
    }
}

QList<QWidget *> WorstCaseView::TabOrder() const
{
    return {cboSupply,
            txtSupplyLow,
            txtSupplyHigh,
            cboLed,
            txtLedLow,
            txtLedHigh,
            txtOtherDrop,
            txtCurrentLimit,
            txtAmbient,
            lblWorstProblem,
            lblWorstCurrent,
            lblMayNotLight,
            lblWorstResistorVolts,
            lblWorstResistorWatts,
            lblVerdict,
            lblWorstRating,
            lblChipSize};
}

void WorstCaseView::ShowDesign(const std::optional<Typed> &typed, std::optional<double> recommendedOhms,
                               ledcalc::ESeries series)
{
    typed_ = typed;
    recommendedOhms_ = recommendedOhms;
    series_ = series;
    filling_ = true;
    if (typed_ && !limitEdited_) {
        txtCurrentLimit->setValue(typed_->currentAmps * 1000);
    }
    filling_ = false;
    // Each refills its boxes where it follows the typed values, and refreshes.
    FillSupply(cboSupply->currentIndex());
    FillLed(cboLed->currentIndex());
}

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

void WorstCaseView::FillLed(int choice)
{
    std::optional<Range> range;
    if (choice == kAsTyped && typed_) {
        range = Range{typed_->ledVolts, typed_->ledVolts};
    } else if (choice > kAsTyped && choice <= static_cast<int>(kTypicalForwardVoltages.size())) {
        const auto &colour = kTypicalForwardVoltages.at(static_cast<std::size_t>(choice - 1));
        range = Range{colour.lowVolts, colour.highVolts};
    }
    FillRange(*txtLedLow, *txtLedHigh, range);
}

// A custom range, or "As typed" before anything was typed, keeps the boxes.
void WorstCaseView::FillRange(PlainNumberBox &low, PlainNumberBox &high, const std::optional<Range> &range)
{
    if (range) {
        filling_ = true;
        low.setValue(range->low);
        high.setValue(range->high);
        filling_ = false;
    }
    Refresh();
}

// A range typed by hand is the list's last choice, "Custom".
void WorstCaseView::MarkCustom(SpokenComboBox &choices)
{
    if (!filling_) {
        const QSignalBlocker quiet(choices);
        choices.setCurrentIndex(choices.count() - 1);
    }
    Refresh();
}

ledcalc::WorstCaseQuestion WorstCaseView::Question() const
{
    return {{txtSupplyLow->value(), txtSupplyHigh->value(), txtLedLow->value(), txtLedHigh->value(),
             txtOtherDrop->value()},
            txtCurrentLimit->value() / 1000,
            txtAmbient->value()};
}

ledcalc::WorstCaseQuestion WorstCaseView::AsTypedQuestion() const
{
    const Typed typed = typed_.value_or(Typed{});
    // Through the boxes' own rounding, so that an untouched page compares equal.
    const auto rounded = [](const PlainNumberBox *box, double value) {
        return box->valueFromText(box->textFromValue(value));
    };
    return {{rounded(txtSupplyLow, typed.sourceVolts), rounded(txtSupplyHigh, typed.sourceVolts),
             rounded(txtLedLow, typed.ledVolts), rounded(txtLedHigh, typed.ledVolts), 0},
            rounded(txtCurrentLimit, typed.currentAmps * 1000) / 1000,
            kRoomCelsius};
}

std::string WorstCaseView::SummarySection() const
{
    if (!typed_ || SameQuestion(Question(), AsTypedQuestion())) {
        return {};
    }
    const ledcalc::WorstCaseQuestion question = Question();
    return ledcalc::WorstCaseSummary(question, ledcalc::ReportWorstCase(recommendedOhms_, series_, question));
}

void WorstCaseView::Refresh()
{
    const ledcalc::WorstCaseReport report = ledcalc::ReportWorstCase(recommendedOhms_, series_, Question());
    const auto show = [](QLabel *label, const std::string &text) {
        ShowFigure(*label, text.empty() ? QStringLiteral("-") : QString::fromStdString(text));
    };
    // Hidden while there is none, so that it borrows no name.
    ShowFigure(*lblWorstProblem, QString::fromStdString(report.problem));
    lblWorstProblem->setVisible(!report.problem.empty());
    ShowFigure(*lblMayNotLight, QString::fromStdString(report.mayNotLight));
    lblMayNotLight->setVisible(!report.mayNotLight.empty());
    show(lblWorstCurrent, report.currentRange);
    show(lblWorstResistorVolts, report.resistorVolts);
    show(lblWorstResistorWatts, report.resistorWatts);
    show(lblVerdict, report.verdict);
    show(lblWorstRating, report.rating);
    show(lblChipSize, report.chip);
}
