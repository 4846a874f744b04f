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
#include "readable_label.h"
#include "resistor_bands_view.h"

using ledcalc::ESeries;
using ledcalc::PartAdvice;

namespace {

constexpr QLatin1String kDash("-");

// A label that shows a value. It has no accessible name of its own, so a
// screen reader reads the value; the form label beside it names its role.
QLabel *MakeValueLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(kDash, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LetScreenReadersTabTo(*label);
    return label;
}

QString PartText(const std::optional<ledcalc::StandardPart> &part)
{
    if (!part) {
        return kDash;
    }
    return QString::fromStdString(ledcalc::OhmsText(part->ohms) + "  (" + ledcalc::AmpsText(part->amps) +
                                  ", " + ledcalc::WattsText(part->watts) + ")");
}

QString WattsText(double watts)
{
    return QString::fromStdString(ledcalc::WattsText(watts));
}

} // namespace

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

void StandardPartsPanel::CreateControls()
{
    cmdNewCalculation = new QPushButton(tr("&New calculation..."), this);
    cmdNewCalculation->setObjectName(QStringLiteral("cmdNewCalculation"));
    cmdNewCalculation->setAutoDefault(true); // Enter presses it while it has the focus
    cmdNewCalculation->setToolTip(tr("Asks for the source voltage, the LED voltage and the current, "
                                     "as a click on the source-voltage box does"));

    cboSeries = new QComboBox(this);
    cboSeries->setObjectName(QStringLiteral("cboSeries"));
    for (const ESeries series : ledcalc::kAllSeries) {
        cboSeries->addItem(QString::fromStdString(ledcalc::SeriesName(series)), static_cast<int>(series));
    }
    lblTolerance = MakeValueLabel(this, "lblTolerance");
    lblTolerance->setWordWrap(false);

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
    lblHint->setAccessibleDescription(tr("Hint"));

    cmdCopyResults = new QPushButton(tr("&Copy Results"), this);
    cmdCopyResults->setObjectName(QStringLiteral("cmdCopyResults"));
    cmdCopyResults->setAutoDefault(true);
}

void StandardPartsPanel::LayOutControls()
{
    auto *seriesRow = new QHBoxLayout;
    seriesRow->addWidget(cboSeries, 1);
    seriesRow->addWidget(lblTolerance);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    form->setVerticalSpacing(4);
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
    if (auto *seriesLabel = qobject_cast<QLabel *>(form->itemAt(0, QFormLayout::LabelRole)->widget())) {
        seriesLabel->setBuddy(cboSeries);
    }
    lblTolerance->setAccessibleDescription(tr("Tolerance"));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(cmdNewCalculation);
    buttonRow->addStretch();
    buttonRow->addWidget(cmdCopyResults);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblHint);
    layout->addStretch();
    layout->addLayout(buttonRow);
}

void StandardPartsPanel::ShowResults(const ResultsTexts &results)
{
    results_ = results;
    Refresh();
}

ESeries StandardPartsPanel::Series() const
{
    return static_cast<ESeries>(cboSeries->currentData().toInt());
}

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

std::optional<ledcalc::CircuitPower> StandardPartsPanel::Power(const PartAdvice &advice) const
{
    if (!results_ || !advice.atOrAbove) {
        return std::nullopt;
    }
    return ledcalc::PowerWith(*advice.atOrAbove, ledcalc::ReadNumber(results_->ledVolts),
                              ledcalc::ReadNumber(results_->sourceVolts));
}

void StandardPartsPanel::Refresh()
{
    const PartAdvice advice = Advice();
    lblTolerance->setText(QString::fromStdString(ledcalc::ToleranceText(Series())));
    ShowPart(advice);
    ShowPower(advice);
    lblHint->setText(QString::fromStdString(ledcalc::HeadroomHint(advice.headroom)));
    cmdCopyResults->setEnabled(results_.has_value());
}

void StandardPartsPanel::ShowPart(const PartAdvice &advice)
{
    const ESeries series = Series();
    QString recommended = PartText(advice.atOrAbove);
    if (advice.aboveRange) {
        recommended = tr("none: %1 is above 10 M\u03A9, the top of the series")
                          .arg(QString::fromStdString(ledcalc::OhmsText(advice.ohms)));
    }
    lblRecommended->setText(recommended);
    QString below = PartText(advice.below);
    if (advice.belowRange) {
        below = tr("none: %1 is below 1 \u03A9, the bottom of the series")
                    .arg(QString::fromStdString(ledcalc::OhmsText(advice.ohms)));
    }
    lblBelow->setText(below);

    if (!advice.atOrAbove) {
        lblCurrentRange->setText(kDash);
        lblRating->setText(kDash);
        picBands->SetBands(std::nullopt);
        picBands->setAccessibleDescription(QString());
        lblBands->setText(kDash);
        lblSmdCode->setText(kDash);
        return;
    }
    const double ohms = advice.atOrAbove->ohms;
    lblCurrentRange->setText(QString::fromStdString(ledcalc::CurrentRangeText(*advice.currentRange, series)));
    if (advice.rating) {
        lblRating->setText(
            tr("%1 (2x margin)").arg(QString::fromStdString(ledcalc::RatingText(*advice.rating))));
    } else {
        lblRating->setText(tr("no single common resistor fits: it would dissipate %1")
                               .arg(WattsText(advice.atOrAbove->watts)));
    }
    const auto bands = ledcalc::ColourBands(ohms, series);
    picBands->SetBands(bands);
    lblBands->setText(QString::fromStdString(ledcalc::BandsText(bands)));
    picBands->setAccessibleDescription(lblBands->text());
    lblSmdCode->setText(QString::fromStdString(ledcalc::SmdText(ohms, series)));
}

void StandardPartsPanel::ShowPower(const PartAdvice &advice)
{
    const std::optional<ledcalc::CircuitPower> power = Power(advice);
    if (!power) {
        for (QLabel *label : {lblResistorPower, lblLedPower, lblTotalPower, lblEfficiency}) {
            label->setText(kDash);
        }
        return;
    }
    lblResistorPower->setText(WattsText(power->resistorWatts));
    lblLedPower->setText(WattsText(power->ledWatts));
    lblTotalPower->setText(WattsText(power->totalWatts));
    lblEfficiency->setText(power->efficiency
                               ? QString::fromStdString(ledcalc::PercentText(*power->efficiency))
                               : QString(kDash));
}

void StandardPartsPanel::CopyResults()
{
    if (!results_) {
        return;
    }
    const PartAdvice advice = Advice();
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
}
