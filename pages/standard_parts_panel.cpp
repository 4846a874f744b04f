// The standard-parts panel: shows the advice computed in advice/ for the
// latest results, and copies a summary to the clipboard.
#include "pages/standard_parts_panel.h"

#include <QClipboard>
#include <QGuiApplication>

#include "advice/circuit_power.h"
#include "advice/parts_text.h"
#include "calc/number_text.h"
#include "pages/readable_figure.h"
#include "pages/resistor_bands_view.h"
#include "widgets/spoken_note.h"

using ledcalc::ESeries;
using ledcalc::PartAdvice;

namespace {

constexpr QLatin1String kDash("-");

// How long the note that the results were copied stays.
constexpr int kCopiedNoteMilliseconds = 4000;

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

StandardPartsPanel::StandardPartsPanel(QWidget *parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("grpStandardParts"));
    // A page of its own: its tab shows the title, and a screen reader
    // still hears it as the group's name.
    setAccessibleName(tr("Standard Parts"));
    setFlat(true);
    CreateControls();
    LayOutControls();
    connect(cboSeries, &QComboBox::currentIndexChanged, this, &StandardPartsPanel::Refresh);
    connect(cmdNewCalculation, &QPushButton::clicked, this, &StandardPartsPanel::newCalculationRequested);
    connect(cmdCopyResults, &QPushButton::clicked, this, &StandardPartsPanel::CopyResults);
    Refresh();
}

void StandardPartsPanel::ShowResults(const ResultsTexts &results)
{
    results_ = results;
    Refresh();
}

QWidget *StandardPartsPanel::AnswerFocus() const
{
    return (lblResult->focusPolicy() & Qt::TabFocus) != 0 ? lblResult : nullptr;
}

ESeries StandardPartsPanel::Series() const
{
    return static_cast<ESeries>(cboSeries->currentData().toInt());
}

std::optional<double> StandardPartsPanel::RecommendedOhms() const
{
    const PartAdvice advice = Advice();
    return advice.atOrAbove ? std::optional<double>(advice.atOrAbove->ohms) : std::nullopt;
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
    ShowFigure(*lblTolerance, QString::fromStdString(ledcalc::ToleranceText(Series())));
    ShowPart(advice);
    ShowPower(advice);
    // An empty hint is hidden: an empty label would borrow the group's
    // title as its name and read as a phantom line.
    const QString hint = QString::fromStdString(ledcalc::HeadroomHint(advice.headroom));
    ShowFigure(*lblHint, hint);
    lblHint->setVisible(!hint.isEmpty());
    cmdCopyResults->setEnabled(results_.has_value());
    emit recommendationChanged();
}

void StandardPartsPanel::ShowPart(const PartAdvice &advice)
{
    const ESeries series = Series();
    ShowFigure(*lblResult, results_ ? QString::fromStdString(ledcalc::ResultText(results_->ohms, advice))
                                    : QString(kDash));
    QString recommended = PartText(advice.atOrAbove);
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

    if (!advice.atOrAbove) {
        for (QLabel *label : {lblCurrentRange, lblRating, lblBands, lblSmdCode}) {
            ShowFigure(*label, kDash);
        }
        picBands->SetBands(std::nullopt);
        picBands->setAccessibleDescription(QString());
        return;
    }
    const double ohms = advice.atOrAbove->ohms;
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
    ShowFigure(*lblEfficiency, power->efficiency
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
    std::string text = ledcalc::ResultsSummary(summary);
    if (summaryAddition_) {
        if (const std::string addition = summaryAddition_(); !addition.empty()) {
            text += "\n" + addition;
        }
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    lblCopied->ShowFor(tr("Copied"), kCopiedNoteMilliseconds);
}
