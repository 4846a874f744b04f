// The Driver page's controls and how they sit: the inputs (LEDs in series,
// and the figures of a part of the user's own), a line for a typed value
// outside its range, where the circuit comes from and the circuit itself;
// then the verdict, the chart, each kind in a form of its own, and what
// every model assumes.
#include <QFormLayout>
#include <QGridLayout>
#include <QVBoxLayout>

#include "pages/current_chart_view.h"
#include "pages/driver_view.h"
#include "pages/page_forms.h"
#include "pages/readable_figure.h"
#include "widgets/form_rows.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_combo_box.h"
#include "widgets/spoken_note.h"

namespace {

constexpr int kMostSeriesLeds = 100;
constexpr double kMostHeadroomVolts = 100;
constexpr int kHeadroomDecimals = 2;
constexpr double kMostAccuracyPercent = 50;
constexpr int kAccuracyDecimals = 1;

// Each kind's labels are named after it: lblTwoTerminalCurrent.
constexpr std::array<const char *, ledcalc::kDriverKinds.size()> kKindPrefixes{
    "lblDriverResistor",       "lblDriverTwoTerminal", "lblDriverAdjustable", "lblDriverLinear",
    "lblDriverLowVoltageSink", "lblDriverTransistors", "lblDriverSwitching"};

} // namespace

void DriverView::CreateControls()
{
    lblDriverMismatch = MakeNote(this, "lblDriverMismatch");
    lblDriverMismatch->hide();
    txtSeriesLeds = new PlainNumberBox(this, "txtSeriesLeds", 1, kMostSeriesLeds, 0);
    txtSeriesLeds->setValue(1);
    txtSeriesLeds->setToolTip(tr("A regulator usually drives several LEDs in series, one string"));
    cboOwnKind = new SpokenComboBox(this);
    cboOwnKind->setObjectName(QStringLiteral("cboOwnKind"));
    for (const char *kind : {QT_TR_NOOP("Two-terminal regulator"), QT_TR_NOOP("Adjustable regulator"),
                             QT_TR_NOOP("40 V linear driver"), QT_TR_NOOP("Low-voltage sink"),
                             QT_TR_NOOP("Two transistors"), QT_TR_NOOP("Switching driver")}) {
        cboOwnKind->addItem(tr(kind));
    }
    cboOwnKind->setToolTip(tr("The kind whose headroom and accuracy you know from your part's datasheet"));
    txtOwnHeadroom = new PlainNumberBox(this, "txtOwnHeadroom", 0, kMostHeadroomVolts, kHeadroomDecimals);
    txtOwnHeadroom->setToolTip(tr("What your part needs across it for its whole current"));
    txtOwnAccuracy = new PlainNumberBox(this, "txtOwnAccuracy", 0, kMostAccuracyPercent, kAccuracyDecimals);
    txtOwnAccuracy->setToolTip(tr("Your part's current from its set value, plus or minus this share"));

    lblDriverFrom = MakeFigureLabel(this, "lblDriverFrom");
    ShowFigure(
        *lblDriverFrom,
        tr("The circuit is the one under Worst case (supply, LED range, other drop, current limit, "
           "ambient temperature and the LED model), with the typed current and the lowest current under "
           "LED strings."));
    lblDriverCircuit = MakeFigureLabel(this, "lblDriverCircuit");
    lblDriverProblem = MakeNote(this, "lblDriverProblem");
    lblDriverVerdict = MakeNote(this, "lblDriverVerdict");
    MakeBold(*lblDriverVerdict);
    lblDriverCurrentQuestion = MakeNote(this, "lblDriverCurrentQuestion");
    lblDriverCurrentQuestion->setAccessibleDescription(tr("Hint"));
    lblDriverCurrentQuestion->hide();
    picDriverChart = new CurrentChartView(this);
    picDriverChart->setObjectName(QStringLiteral("picDriverChart"));
    lblDriverAssumptions = MakeFigureLabel(this, "lblDriverAssumptions");
}

QWidget *DriverView::MakeKindBox(KindLabels &labels, const char *prefix)
{
    const auto make = [prefix](QWidget *parent, const char *role) {
        const QByteArray name = QByteArray(prefix) + role;
        return MakeFigureLabel(parent, name.constData());
    };
    auto *box = new QWidget;
    labels.box = box;
    labels.title = make(box, "Title");
    MakeBold(*labels.title);
    labels.current = make(box, "Current");
    labels.regulates = make(box, "Regulates");
    labels.power = make(box, "Power");
    labels.efficiency = make(box, "Efficiency");
    labels.parts = make(box, "Parts");
    labels.verdict = make(box, "Verdict");
    labels.bright = make(box, "Bright");
    labels.assumes = make(box, "Assumes");

    // A caption beside a figure of several lines stands at its first.
    QFormLayout *form = MakePageForm(Qt::AlignLeft | Qt::AlignTop);
    form->setRowWrapPolicy(QFormLayout::WrapLongRows);
    form->addRow(labels.title);
    form->addRow(tr("Current:"), labels.current);
    form->addRow(tr("Regulates:"), labels.regulates);
    form->addRow(tr("Power:"), labels.power);
    form->addRow(tr("Efficiency:"), labels.efficiency);
    form->addRow(tr("Parts:"), labels.parts);
    form->addRow(tr("Verdict:"), labels.verdict);
    form->addRow(tr("On cells:"), labels.bright);
    form->addRow(tr("Assumes:"), labels.assumes);
    box->setLayout(form);
    return box;
}

void DriverView::LayOutControls()
{
    QFormLayout *inputs = MakePageForm();
    // On a wide window the boxes keep the width their values need.
    inputs->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    inputs->setVerticalSpacing(4);
    AddInputRow(*inputs, tr("LEDs &in series:"), txtSeriesLeds);
    AddInputRow(*inputs, tr("Y&our part:"), cboOwnKind);
    AddInputRow(*inputs, tr("&Headroom (V):"), txtOwnHeadroom);
    AddInputRow(*inputs, tr("&Accuracy (\u00B1 %):"), txtOwnAccuracy);

    QFormLayout *circuit = MakePageForm();
    circuit->addRow(tr("Circuit:"), lblDriverCircuit);

    figures_ = new QWidget(this);
    auto *figures = new QVBoxLayout(figures_);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->addWidget(lblDriverVerdict);
    figures->addWidget(picDriverChart);
    auto *kinds = new QWidget(figures_);
    kindsGrid_ = new QGridLayout(kinds);
    kindsGrid_->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        kindsGrid_->addWidget(MakeKindBox(kinds_.at(i), kKindPrefixes.at(i)), static_cast<int>(i), 0,
                              Qt::AlignTop);
    }
    kindColumns_ = 1;
    figures->addWidget(kinds);
    figures->addWidget(lblDriverAssumptions);

    // A message stands under the inputs, so that they never move.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(lblDriverMismatch);
    layout->addWidget(lblDriverFrom);
    layout->addLayout(circuit);
    layout->addWidget(lblDriverProblem);
    layout->addWidget(lblDriverCurrentQuestion);
    layout->addWidget(figures_);
    layout->addStretch();
}
