// The standard-parts panel: shows the report advice/ writes for the latest
// results.
#include "pages/standard_parts_panel.h"

#include "calc/number_text.h"
#include "pages/readable_figure.h"
#include "pages/resistor_bands_view.h"

using ledcalc::ESeries;

StandardPartsPanel::StandardPartsPanel(QWidget *parent) : AdvicePage(tr("Standard Parts"), parent)
{
    setObjectName(QStringLiteral("grpStandardParts"));
    CreateControls();
    LayOutControls();
    connect(cboSeries, &QComboBox::currentIndexChanged, this, &StandardPartsPanel::Refresh);
    Refresh();
}

AdvicePageKind StandardPartsPanel::Kind()
{
    return {tr("Standard &Parts"), QString(), &BuildAdvicePage<StandardPartsPanel>};
}

// The same results again change nothing, whatever else the circuit brings.
void StandardPartsPanel::ShowCircuit(const Circuit &circuit)
{
    if (circuit.calculation != results_) {
        results_ = circuit.calculation;
        Refresh();
    }
}

void StandardPartsPanel::AddTo(Circuit &circuit) const
{
    circuit.typed.reset();
    if (results_) {
        circuit.typed = Circuit::Typed{ledcalc::ReadNumber(results_->sourceVolts),
                                       ledcalc::ReadNumber(results_->ledVolts),
                                       ledcalc::ReadNumber(results_->currentAmps)};
    }
    circuit.series = Series();
    circuit.recommendedOhms = report_.recommendedOhms;
}

QWidget *StandardPartsPanel::AnswerFocus() const
{
    return (lblResult->focusPolicy() & Qt::TabFocus) != 0 ? lblResult : nullptr;
}

ESeries StandardPartsPanel::Series() const
{
    return static_cast<ESeries>(cboSeries->currentData().toInt());
}

void StandardPartsPanel::Refresh()
{
    std::optional<ledcalc::PartsResults> results;
    if (results_) {
        results = ledcalc::PartsResults{
            results_->sourceVolts, results_->ledVolts, results_->currentAmps, results_->dropVolts,
            results_->ohms, results_->watts, ledcalc::ReadNumber(results_->sourceVolts),
            ledcalc::ReadNumber(results_->ledVolts), ledcalc::ReadNumber(results_->currentAmps),
            // An empty drop box means no drop has been computed yet.
            results_->dropVolts.empty() ? std::nullopt
                                        : std::optional<double>(ledcalc::ReadNumber(results_->dropVolts))};
    }
    report_ = ledcalc::ReportParts(results, Series());
    const std::pair<QLabel *, const ledcalc::SpokenFigure &> figures[] = {
        {lblTolerance, report_.tolerance},
        {lblResult, report_.result},
        {lblRecommended, report_.recommended},
        {lblCurrentRange, report_.currentRange},
        {lblBelow, report_.below},
        {lblRating, report_.rating},
        {lblBands, report_.bands},
        {lblSmdCode, report_.smdCode},
        {lblResistorPower, report_.resistorPower},
        {lblLedPower, report_.ledPower},
        {lblTotalPower, report_.totalPower},
        {lblEfficiency, report_.efficiency},
        {lblHint, report_.hint},
    };
    for (const auto &[label, figure] : figures) {
        ShowFigure(*label, figure);
    }
    picBands->SetBands(report_.colours.empty() ? std::nullopt : std::optional(report_.colours));
    picBands->setAccessibleDescription(report_.colours.empty() ? QString() : lblBands->text());
    // An empty hint is hidden: an empty label would borrow the group's
    // title as its name and read as a phantom line.
    lblHint->setVisible(!report_.hint.shown.empty());
    emit circuitChanged();
}
