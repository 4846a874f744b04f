// The standard-parts panel: shows the advice computed in calc/ for the
// latest results, and copies a summary to the clipboard.
#include "standard_parts_panel.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "circuit_power.h"
#include "number_text.h"
#include "parts_text.h"
#include "readable_figure.h"
#include "resistor_bands_view.h"
#include "spoken_combo_box.h"
#include "spoken_note.h"

using ledcalc::ESeries;
using ledcalc::PartAdvice;

namespace {

// Stands in for each figure that has no value yet or none that applies, so a row keeps its place
// in the form instead of going blank.
constexpr QLatin1String kDash("-");

// How long the note that the results were copied stays.
constexpr int kCopiedNoteMilliseconds = 4000;

// A label that shows a value; the form label beside it names its role.
QLabel *MakeValueLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ShowFigure(*label, kDash);
    return label;
}

// Puts one standard part on a line as its resistance, then its current and dissipation in
// brackets. An absent part gives the dash; ShowPart replaces that dash with a reason when the
// value lies outside the series.
QString PartText(const std::optional<ledcalc::StandardPart> &part)
{
    if (!part) {
        return kDash;
    }
    return QString::fromStdString(ledcalc::OhmsText(part->ohms) + "  (" + ledcalc::AmpsText(part->amps) +
                                  ", " + ledcalc::WattsText(part->watts) + ")");
}

// Wraps the ledcalc function of the same name to return a QString. The call inside must stay
// qualified, or the function would call itself without end.
QString WattsText(double watts)
{
    return QString::fromStdString(ledcalc::WattsText(watts));
}

} // namespace

// The order counts. CreateControls fills the combo box, and adding the first item already changes
// its current index from -1 to 0. Refresh is connected only after that, since it writes to labels
// which do not exist while the box is being filled. The last call puts the panel in its state
// without results: dashes, and nothing to copy.
StandardPartsPanel::StandardPartsPanel(QWidget *parent) : QGroupBox(tr("Standard Parts"), parent)
{
    setObjectName(QStringLiteral("grpStandardParts"));
    CreateControls();
    LayOutControls();
    connect(cboSeries, &QComboBox::currentIndexChanged, this, &StandardPartsPanel::Refresh);
    connect(cmdNewCalculation, &QPushButton::clicked, this, &StandardPartsPanel::newCalculationRequested);
    connect(cmdCopyResults, &QPushButton::clicked, this, &StandardPartsPanel::CopyResults);
    Refresh();
}

// Every control gets the panel as parent, which owns and deletes it. Qt's default tab order
// follows the order of creation, so moving a focusable control here moves it for the keyboard too,
// unless the window sets an order of its own.
void StandardPartsPanel::CreateControls()
{
    cmdNewCalculation = new QPushButton(tr("&New calculation..."), this);
    cmdNewCalculation->setObjectName(QStringLiteral("cmdNewCalculation"));
    cmdNewCalculation->setAutoDefault(true); // Enter presses it while it has the focus
    cmdNewCalculation->setToolTip(tr("Asks for the source voltage, the LED voltage and the current, "
                                     "as a click on the source-voltage box does"));

    cboSeries = new SpokenComboBox(this);
    cboSeries->setObjectName(QStringLiteral("cboSeries"));
    for (const ESeries series : ledcalc::kAllSeries) {
        const QString name = QString::fromStdString(ledcalc::SeriesName(series));
        // The series travels as the item's data, and Series() casts it back, so neither the item's
        // position nor its wording matters to the calculation.
        cboSeries->addItem(name, static_cast<int>(series));
        // A screen reader hears the tolerance with the series' name.
        const std::string spoken =
            ledcalc::SeriesName(series) + ", " + ledcalc::SpokenText(ledcalc::ToleranceText(series));
        // The item just added is the last one, hence count() - 1. SpokenComboBox reads this role
        // when the choice changes and falls back to the visible text if it is empty.
        cboSeries->setItemData(cboSeries->count() - 1, QString::fromStdString(spoken),
                               Qt::AccessibleTextRole);
    }
    lblTolerance = MakeValueLabel(this, "lblTolerance");
    // The tolerance shares a row with the combo box, which takes all the stretch, so it is kept on
    // one line.
    lblTolerance->setWordWrap(false);

    lblResult = MakeValueLabel(this, "lblResult");
    lblRecommended = MakeValueLabel(this, "lblRecommended");
    lblCurrentRange = MakeValueLabel(this, "lblCurrentRange");
    lblBelow = MakeValueLabel(this, "lblBelow");
    lblRating = MakeValueLabel(this, "lblRating");
    picBands = new ResistorBandsView(this);
    picBands->setObjectName(QStringLiteral("picBands"));
    lblBands = MakeValueLabel(this, "lblBands");
    lblSmdCode = MakeValueLabel(this, "lblSmdCode");
    lblResistorPower = MakeValueLabel(this, "lblResistorPower");
    lblLedPower = MakeValueLabel(this, "lblLedPower");
    lblTotalPower = MakeValueLabel(this, "lblTotalPower");
    lblEfficiency = MakeValueLabel(this, "lblEfficiency");
    lblHint = MakeValueLabel(this, "lblHint");
    // The hint has no form label beside it to tell its role, so the description does.
    lblHint->setAccessibleDescription(tr("Hint"));

    cmdCopyResults = new QPushButton(tr("&Copy Results"), this);
    cmdCopyResults->setObjectName(QStringLiteral("cmdCopyResults"));
    cmdCopyResults->setAutoDefault(true);
    lblCopied = new SpokenNote(this);
    lblCopied->setObjectName(QStringLiteral("lblCopied"));
}

void StandardPartsPanel::LayOutControls()
{
    auto *seriesRow = new QHBoxLayout;
    seriesRow->addWidget(cboSeries, 1);
    seriesRow->addWidget(lblTolerance);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    form->setVerticalSpacing(4);
    form->addRow(tr("Result:"), lblResult);
    // This must stay the second row: the label is fetched below as item 1. Its field is a layout,
    // not a widget, so QFormLayout sets no buddy for it, and the Alt+S shortcut needs the one set
    // by hand.
    form->addRow(tr("&Series:"), seriesRow);
    form->addRow(tr("Recommended:"), lblRecommended);
    form->addRow(tr("Current range:"), lblCurrentRange);
    form->addRow(tr("Next below:"), lblBelow);
    form->addRow(tr("Rating:"), lblRating);
    form->addRow(tr("Bands:"), picBands);
    form->addRow(tr("Colours:"), lblBands);
    form->addRow(tr("SMD code:"), lblSmdCode);
    form->addRow(tr("Resistor power:"), lblResistorPower);
    form->addRow(tr("LED power:"), lblLedPower);
    form->addRow(tr("Total power:"), lblTotalPower);
    form->addRow(tr("Efficiency:"), lblEfficiency);
    // The series row's label names the combo box, and the tolerance beside it.
    if (auto *seriesLabel = qobject_cast<QLabel *>(form->itemAt(1, QFormLayout::LabelRole)->widget())) {
        seriesLabel->setBuddy(cboSeries);
    }
    lblTolerance->setAccessibleDescription(tr("Tolerance"));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cmdNewCalculation);
    buttonRow->addStretch();
    buttonRow->addWidget(lblCopied);
    buttonRow->addWidget(cmdCopyResults);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblHint);
    layout->addStretch();
    layout->addLayout(buttonRow);
}

// Keeps a copy of the texts, and everything the panel shows or copies is worked out from that
// copy. A later change of series therefore recalculates from the same results until this is called
// again.
void StandardPartsPanel::ShowResults(const ResultsTexts &results)
{
    results_ = results;
    Refresh();
}

// Gives the result label only while Tab can reach it, and null otherwise, so the caller has to be
// ready for null.
QWidget *StandardPartsPanel::AnswerFocus() const
{
    return (lblResult->focusPolicy() & Qt::TabFocus) != 0 ? lblResult : nullptr;
}

// Relies on the box having a current item, which holds once CreateControls has filled it.
ESeries StandardPartsPanel::Series() const
{
    return static_cast<ESeries>(cboSeries->currentData().toInt());
}

// Worked out afresh at each call from the stored texts and the series chosen now; nothing is
// cached. Without results it returns an empty advice, which the Show methods turn into dashes.
PartAdvice StandardPartsPanel::Advice() const
{
    if (!results_) {
        return {};
    }
    // An empty drop box means no drop has been computed yet.
    const std::optional<double> drop = results_->dropVolts.empty()
                                           ? std::nullopt
                                           : std::optional<double>(ledcalc::ReadNumber(results_->dropVolts));
    return ledcalc::AdviseParts(drop, ledcalc::ReadNumber(results_->currentAmps), Series());
}

// The figures are for the standard resistor recommended, not for the exact value calculated, so
// they are those of the circuit as it would be built. With no such resistor there is no power to
// state.
std::optional<ledcalc::CircuitPower> StandardPartsPanel::Power(const PartAdvice &advice) const
{
    if (!results_ || !advice.atOrAbove) {
        return std::nullopt;
    }
    return ledcalc::PowerWith(*advice.atOrAbove, ledcalc::ReadNumber(results_->ledVolts),
                              ledcalc::ReadNumber(results_->sourceVolts));
}

// Rewrites the whole panel, whether the results or the series changed. The advice is computed once
// and handed to both Show methods, so the rows agree with each other.
void StandardPartsPanel::Refresh()
{
    const PartAdvice advice = Advice();
    ShowFigure(*lblTolerance, QString::fromStdString(ledcalc::ToleranceText(Series())));
    ShowPart(advice);
    ShowPower(advice);
    // An empty hint is hidden: an empty label would borrow the group's
    // title as its name and read as a phantom line.
    const QString hint = QString::fromStdString(ledcalc::HeadroomHint(advice.headroom));
    ShowFigure(*lblHint, hint);
    lblHint->setVisible(!hint.isEmpty());
    cmdCopyResults->setEnabled(results_.has_value());
}

void StandardPartsPanel::ShowPart(const PartAdvice &advice)
{
    const ESeries series = Series();
    ShowFigure(*lblResult, results_ ? QString::fromStdString(ledcalc::ResultText(results_->ohms, advice))
                                    : QString(kDash));
    QString recommended = PartText(advice.atOrAbove);
    // The reason replaces the dash: for a calculated 12 M&#937;, above the 10 M&#937; top, the row
    // says that no value is high enough, while the row for the next value below can still name a
    // part.
    if (advice.aboveRange) {
        recommended = tr("none: %1 is above 10 M\u03A9, the top of the series")
                          .arg(QString::fromStdString(ledcalc::OhmsText(advice.ohms)));
    }
    ShowFigure(*lblRecommended, recommended);
    QString below = PartText(advice.below);
    if (advice.belowRange) {
        below = tr("none: %1 is below 1 \u03A9, the bottom of the series")
                    .arg(QString::fromStdString(ledcalc::OhmsText(advice.ohms)));
    }
    ShowFigure(*lblBelow, below);

    // The remaining rows all describe the recommended part. Without one they are reset here, or
    // they would go on showing the bands and rating of an earlier result.
    if (!advice.atOrAbove) {
        for (QLabel *label : {lblCurrentRange, lblRating, lblBands, lblSmdCode}) {
            ShowFigure(*label, kDash);
        }
        picBands->SetBands(std::nullopt);
        picBands->setAccessibleDescription(QString());
        return;
    }
    const double ohms = advice.atOrAbove->ohms;
    // The range is dereferenced without a test, so AdviseParts has to supply one whenever it
    // supplies atOrAbove.
    ShowFigure(*lblCurrentRange,
               QString::fromStdString(ledcalc::CurrentRangeText(*advice.currentRange, series)));
    if (advice.rating) {
        ShowFigure(*lblRating,
                   tr("%1 (2x margin)").arg(QString::fromStdString(ledcalc::RatingText(*advice.rating))));
    } else {
        ShowFigure(*lblRating, tr("no single common resistor fits: it would dissipate %1")
                                   .arg(WattsText(advice.atOrAbove->watts)));
    }
    const auto bands = ledcalc::ColourBands(ohms, series);
    picBands->SetBands(bands);
    ShowFigure(*lblBands, QString::fromStdString(ledcalc::BandsText(bands)));
    // Reads the words back from the label, so it must follow the line that fills it.
    picBands->setAccessibleDescription(lblBands->text());
    ShowFigure(*lblSmdCode, QString::fromStdString(ledcalc::SmdText(ohms, series)));
}

void StandardPartsPanel::ShowPower(const PartAdvice &advice)
{
    const std::optional<ledcalc::CircuitPower> power = Power(advice);
    if (!power) {
        for (QLabel *label : {lblResistorPower, lblLedPower, lblTotalPower, lblEfficiency}) {
            ShowFigure(*label, kDash);
        }
        return;
    }
    ShowFigure(*lblResistorPower, WattsText(power->resistorWatts));
    ShowFigure(*lblLedPower, WattsText(power->ledWatts));
    ShowFigure(*lblTotalPower, WattsText(power->totalWatts));
    // Efficiency can be missing even when the powers are known, and then only this row shows the
    // dash.
    ShowFigure(*lblEfficiency, power->efficiency
                                   ? QString::fromStdString(ledcalc::PercentText(*power->efficiency))
                                   : QString(kDash));
}

// Uses the same Advice, Series and Power as Refresh, so the copied summary matches what is on the
// screen.
void StandardPartsPanel::CopyResults()
{
    if (!results_) {
        return;
    }
    const PartAdvice advice = Advice();
    // The values are matched by position. The first six are all strings, so two of them swapped
    // would still compile and put a figure under the wrong heading.
    const ledcalc::ResultsSummaryInput summary{results_->sourceVolts,
                                               results_->ledVolts,
                                               results_->currentAmps,
                                               results_->dropVolts,
                                               results_->ohms,
                                               results_->watts,
                                               Series(),
                                               advice,
                                               Power(advice)};
    QGuiApplication::clipboard()->setText(QString::fromStdString(ledcalc::ResultsSummary(summary)));
    lblCopied->ShowFor(tr("Copied"), kCopiedNoteMilliseconds);
}
