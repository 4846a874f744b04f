// The strings page's controls and how they sit: the two inputs and the line
// that says where the rest comes from, the milliamperes question where it
// asks, then the plan at its whole length
// (the window scrolls where it is longer than the room): a message or the
// arrangement and its verdict, the picture, each kind of string in a form of its own, why
// the strings are not longer, the totals, and why LEDs are never put in
// parallel on one resistor.
#include <QFormLayout>
#include <QVBoxLayout>

#include "advice/led_strings.h"
#include "pages/current_chart_view.h"
#include "pages/led_strings_view.h"
#include "pages/page_forms.h"
#include "pages/readable_figure.h"
#include "pages/strings_picture.h"
#include "widgets/form_rows.h"
#include "widgets/plain_number_box.h"
#include "widgets/spoken_note.h"

namespace {

// A whole number, read and written like every other number box.
PlainNumberBox *MakeCountBox(QWidget *parent, const char *name, int lowest, int highest, int value)
{
    auto *box = new PlainNumberBox(parent, name, lowest, highest, 0);
    box->setValue(value);
    return box;
}

} // namespace

void LedStringsView::CreateControls()
{
    txtLedCount = MakeCountBox(this, "txtLedCount", 1, ledcalc::kMostLeds, kDefaultLeds);
    txtLowestShare = MakeCountBox(this, "txtLowestShare", 1, 100, kDefaultSharePercent);
    txtLowestShare->setToolTip(tr("The share of the LED current every string must keep at the lowest supply, "
                                  "the highest LED voltage and the resistor's tolerance"));
    lblStringsFrom = MakeFigureLabel(this, "lblStringsFrom");
    ShowFigure(*lblStringsFrom,
               tr("The rest comes from the typed source voltage, LED voltage and current, the series under "
                  "Standard Parts, and the supply, LED range, other drop, current limit and ambient "
                  "temperature under Worst case, where the LED model it assumes is stated."));

    lblStringsMismatch = MakeNote(this, "lblStringsMismatch");
    lblStringsMismatch->hide();
    lblStringsProblem = MakeNote(this, "lblStringsProblem");
    // Stands with the messages, outside the plan: it is about the typed
    // current, and a current no LED takes often leaves no plan at all.
    lblStringsCurrentQuestion = MakeNote(this, "lblStringsCurrentQuestion");
    lblStringsCurrentQuestion->setAccessibleDescription(tr("Hint"));
    lblArrangement = MakeNote(this, "lblArrangement");
    MakeBold(*lblArrangement);
    lblStringsVerdict = MakeFigureLabel(this, "lblStringsVerdict");
    picStrings = new StringsPicture(this);
    picStrings->setObjectName(QStringLiteral("picStrings"));
    picStringsChart = new CurrentChartView(this);
    picStringsChart->setObjectName(QStringLiteral("picStringsChart"));
    lblWhyNotLonger = MakeFigureLabel(this, "lblWhyNotLonger");
    lblSupplyCurrent = MakeFigureLabel(this, "lblSupplyCurrent");
    lblSupplyPower = MakeFigureLabel(this, "lblSupplyPower");
    lblLedsPower = MakeFigureLabel(this, "lblLedsPower");
    lblResistorsPower = MakeFigureLabel(this, "lblResistorsPower");
    lblStringsEfficiency = MakeFigureLabel(this, "lblStringsEfficiency");
    lblNoParallel = MakeFigureLabel(this, "lblNoParallel");
    ShowFigure(*lblNoParallel, QString::fromLatin1(ledcalc::kNoParallelText) + QLatin1Char('.'));
}

QWidget *LedStringsView::MakeKindBox(KindLabels &labels, const char *prefix)
{
    const auto make = [prefix](QWidget *parent, const char *role) {
        const QByteArray name = QByteArray(prefix) + role;
        return MakeFigureLabel(parent, name.constData());
    };
    auto *box = new QWidget;
    labels.box = box;
    labels.title = make(box, "Title");
    MakeBold(*labels.title);
    labels.resistor = make(box, "Resistor");
    labels.bands = make(box, "Bands");
    labels.smdCode = make(box, "SmdCode");
    labels.current = make(box, "Current");
    labels.currentRange = make(box, "CurrentRange");
    labels.resistorVolts = make(box, "ResistorVolts");
    labels.resistorWatts = make(box, "ResistorWatts");
    labels.rating = make(box, "Rating");
    labels.chip = make(box, "Chip");

    QFormLayout *form = MakePageForm();
    form->addRow(labels.title);
    form->addRow(tr("Resistor:"), labels.resistor);
    form->addRow(tr("Colours:"), labels.bands);
    form->addRow(tr("SMD code:"), labels.smdCode);
    form->addRow(tr("Current:"), labels.current);
    form->addRow(tr("Over all corners:"), labels.currentRange);
    form->addRow(tr("Resistor voltage:"), labels.resistorVolts);
    form->addRow(tr("Resistor power:"), labels.resistorWatts);
    form->addRow(tr("Rating:"), labels.rating);
    form->addRow(tr("Chip size:"), labels.chip);
    box->setLayout(form);
    return box;
}

void LedStringsView::LayOutControls()
{
    QFormLayout *inputs = MakePageForm();
    // On a wide window the boxes keep the width their values need.
    inputs->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    AddInputRow(*inputs, tr("N&umber of LEDs:"), txtLedCount);
    AddInputRow(*inputs, tr("Lowest curren&t (% of wanted):"), txtLowestShare);

    figures_ = new QWidget;
    auto *figures = new QVBoxLayout(figures_);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->addWidget(lblArrangement);
    QFormLayout *verdict = MakePageForm();
    verdict->addRow(tr("Verdict:"), lblStringsVerdict);
    figures->addLayout(verdict);
    figures->addWidget(picStrings);
    // The kinds of string, and their chart beside them where the page is
    // wide enough for both, else under them.
    kindsColumn_ = new QWidget;
    auto *kinds = new QVBoxLayout(kindsColumn_);
    kinds->setContentsMargins(0, 0, 0, 0);
    kinds->addWidget(MakeKindBox(kinds_.at(0), "lblFull"));
    kinds->addWidget(MakeKindBox(kinds_.at(1), "lblShorter"));
    kinds->addStretch();
    kindsAndChart_ = new QBoxLayout(QBoxLayout::TopToBottom);
    kindsAndChart_->addWidget(kindsColumn_);
    kindsAndChart_->addWidget(picStringsChart, 1);
    figures->addLayout(kindsAndChart_);
    QFormLayout *totals = MakePageForm();
    totals->addRow(tr("Why not longer strings:"), lblWhyNotLonger);
    totals->addRow(tr("Supply current:"), lblSupplyCurrent);
    totals->addRow(tr("From the supply:"), lblSupplyPower);
    totals->addRow(tr("In the LEDs:"), lblLedsPower);
    totals->addRow(tr("In the resistors:"), lblResistorsPower);
    totals->addRow(tr("Efficiency:"), lblStringsEfficiency);
    figures->addLayout(totals);
    figures->addWidget(lblNoParallel);

    // A message stands under the inputs, so that they never move.
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(inputs);
    layout->addWidget(lblStringsMismatch);
    layout->addWidget(lblStringsFrom);
    layout->addWidget(lblStringsProblem);
    layout->addWidget(lblStringsCurrentQuestion);
    layout->addWidget(figures_);
    layout->addStretch();
}
