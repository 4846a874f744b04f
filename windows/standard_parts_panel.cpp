// The standard-parts panel: shows the advice computed in calc/ for the
// latest results, and copies a summary to the clipboard.
#include "standard_parts_panel.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "number_text.h"
#include "parts_text.h"
#include "resistor_bands_view.h"

using ledcalc::ESeries;
using ledcalc::PartAdvice;

namespace {

constexpr QLatin1String kDash("-");

QLabel *MakeValueLabel(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *label = new QLabel(kDash, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAccessibleName(accessibleName);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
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

} // namespace

StandardPartsPanel::StandardPartsPanel(QWidget *parent) : QGroupBox(tr("Standard Parts"), parent)
{
    setObjectName(QStringLiteral("grpStandardParts"));

    cboSeries = new QComboBox(this);
    cboSeries->setObjectName(QStringLiteral("cboSeries"));
    cboSeries->setAccessibleName(tr("Series"));
    cboSeries->addItem(QStringLiteral("E12"), static_cast<int>(ESeries::E12));
    cboSeries->addItem(QStringLiteral("E24"), static_cast<int>(ESeries::E24));

    lblRecommended = MakeValueLabel(this, "lblRecommended", tr("Recommended"));
    lblBelow = MakeValueLabel(this, "lblBelow", tr("Next below"));
    lblRating = MakeValueLabel(this, "lblRating", tr("Rating"));
    picBands = new ResistorBandsView(this);
    picBands->setObjectName(QStringLiteral("picBands"));
    lblBands = MakeValueLabel(this, "lblBands", tr("Colour bands"));
    lblHint = MakeValueLabel(this, "lblHint", tr("Hint"));
    lblHint->setText(QString());

    cmdCopyResults = new QPushButton(tr("&Copy Results"), this);
    cmdCopyResults->setObjectName(QStringLiteral("cmdCopyResults"));
    cmdCopyResults->setAccessibleName(tr("Copy Results"));
    cmdCopyResults->setEnabled(false);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    form->addRow(tr("Series:"), cboSeries);
    form->addRow(tr("Recommended:"), lblRecommended);
    form->addRow(tr("Next below:"), lblBelow);
    form->addRow(tr("Rating:"), lblRating);
    form->addRow(tr("Bands:"), picBands);
    form->addRow(QString(), lblBands);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(cmdCopyResults);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblHint);
    layout->addStretch();
    layout->addLayout(buttonRow);

    setTabOrder(cboSeries, cmdCopyResults);
    connect(cboSeries, &QComboBox::currentIndexChanged, this, &StandardPartsPanel::Refresh);
    connect(cmdCopyResults, &QPushButton::clicked, this, &StandardPartsPanel::CopyResults);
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

void StandardPartsPanel::Refresh()
{
    const PartAdvice advice = Advice();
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
        lblRating->setText(kDash);
    } else if (advice.rating) {
        lblRating->setText(
            tr("%1 (2x margin)").arg(QString::fromStdString(ledcalc::RatingText(*advice.rating))));
    } else {
        lblRating->setText(tr("no single common resistor fits: it would dissipate %1")
                               .arg(QString::fromStdString(ledcalc::WattsText(advice.atOrAbove->watts))));
    }

    if (advice.atOrAbove) {
        const auto bands = ledcalc::ColourBands(advice.atOrAbove->ohms, series);
        picBands->SetBands(bands);
        lblBands->setText(QString::fromStdString(ledcalc::BandsText(bands)));
        picBands->setAccessibleDescription(lblBands->text());
    } else {
        picBands->SetBands(std::nullopt);
        lblBands->setText(kDash);
        picBands->setAccessibleDescription(QString());
    }

    lblHint->setText(QString::fromStdString(ledcalc::HeadroomHint(advice.headroom)));
    cmdCopyResults->setEnabled(results_.has_value());
}

void StandardPartsPanel::CopyResults()
{
    if (!results_) {
        return;
    }
    const ledcalc::ResultsSummaryInput summary{results_->sourceVolts,
                                               results_->ledVolts,
                                               results_->currentAmps,
                                               results_->dropVolts,
                                               results_->ohms,
                                               results_->watts,
                                               Series(),
                                               Advice()};
    QGuiApplication::clipboard()->setText(QString::fromStdString(ledcalc::ResultsSummary(summary)));
}
