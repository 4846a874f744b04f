// The standard-parts panel's controls and how they sit: the series box with
// its tolerance, the figures in a form, and the hint.
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "advice/parts_text.h"
#include "pages/readable_figure.h"
#include "pages/resistor_bands_view.h"
#include "pages/standard_parts_panel.h"
#include "widgets/form_rows.h"
#include "widgets/spoken_combo_box.h"

using ledcalc::ESeries;

// Builds the panel's controls and then arranges them in one form with the hint beneath it.
// CreateControls has to run first, since LayOutControls only places the widgets the members
// already point to. The series box carries each series as its enum number, which Series() casts
// back, and a longer spoken text for screen readers. The widgets are made as children of the
// panel, so the panel deletes them.
void StandardPartsPanel::CreateControls()
{
    cboSeries = new SpokenComboBox(this);
    cboSeries->setObjectName(QStringLiteral("cboSeries"));
    for (const ESeries series : ledcalc::kAllSeries) {
        const QString name = QString::fromStdString(ledcalc::SeriesName(series));
        // The first item added becomes the current one, so a series is already selected when the
        // panel first refreshes.
        cboSeries->addItem(name, static_cast<int>(series));
        // A screen reader hears the tolerance with the series' name.
        const std::string spoken =
            ledcalc::SeriesName(series) + ", " + ledcalc::SpokenText(ledcalc::ToleranceText(series));
        // count() - 1 is the item just added. Only the accessible text is set, so the list still
        // shows the bare name.
        cboSeries->setItemData(cboSeries->count() - 1, QString::fromStdString(spoken),
                               Qt::AccessibleTextRole);
    }
    lblTolerance = MakeFigureLabel(this, "lblTolerance");
    // MakeFigureLabel turns wrapping on; here it is off, so that the tolerance stays on one line
    // beside the box.
    lblTolerance->setWordWrap(false);

    lblResult = MakeFigureLabel(this, "lblResult");
    lblRecommended = MakeFigureLabel(this, "lblRecommended");
    lblCurrentRange = MakeFigureLabel(this, "lblCurrentRange");
    lblBelow = MakeFigureLabel(this, "lblBelow");
    lblRating = MakeFigureLabel(this, "lblRating");
    picBands = new ResistorBandsView(this);
    picBands->setObjectName(QStringLiteral("picBands"));
    lblBands = MakeFigureLabel(this, "lblBands");
    lblSmdCode = MakeFigureLabel(this, "lblSmdCode");
    lblResistorPower = MakeFigureLabel(this, "lblResistorPower");
    lblLedPower = MakeFigureLabel(this, "lblLedPower");
    lblTotalPower = MakeFigureLabel(this, "lblTotalPower");
    lblEfficiency = MakeFigureLabel(this, "lblEfficiency");
    lblHint = MakeFigureLabel(this, "lblHint");
    // The hint stands outside the form and has no caption, so its role is given here.
    lblHint->setAccessibleDescription(tr("Hint"));
}

void StandardPartsPanel::LayOutControls()
{
    auto *seriesRow = new QHBoxLayout;
    // The stretch of 1 gives the box the row's spare width, while the tolerance keeps to what its
    // text needs.
    seriesRow->addWidget(cboSeries, 1);
    seriesRow->addWidget(lblTolerance);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignLeft);
    form->setVerticalSpacing(4);
    form->addRow(tr("Result:"), lblResult);
    // The field is a layout and not a widget, so the form sets no buddy for this caption and Alt+S
    // would lead nowhere without the lines further down.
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
        seriesLabel->setAccessibleName(SpokenCaption(seriesLabel->text()));
        // The box takes its spoken name from the same caption, so the two stay alike in a
        // translation.
        cboSeries->setAccessibleName(SpokenCaption(seriesLabel->text()));
    }
    lblTolerance->setAccessibleDescription(tr("Tolerance"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(lblHint);
    // Takes up the spare height, so that the rows stay together at the top of a tall page.
    layout->addStretch();
}
