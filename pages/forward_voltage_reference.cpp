// The forward-voltage table, filled from the calculation layer's data.
#include "pages/forward_voltage_reference.h"

#include <array>

#include <QGridLayout>
#include <QLabel>

#include "advice/led_forward_voltages.h"
#include "advice/unit_text.h"
#include "pages/readable_figure.h"

ForwardVoltageReference::ForwardVoltageReference(QWidget *parent)
    : QGroupBox(tr("Typical LED Forward Voltages"), parent)
{
    setObjectName(QStringLiteral("grpForwardVoltages"));
    auto *grid = new QGridLayout(this);
    grid->setVerticalSpacing(2);
    grid->setHorizontalSpacing(24);

    // Headings underlined rather than bold: a bold face would be one more
    // font file to open and keep in memory.
    QFont headingFont = font();
    headingFont.setUnderline(true);
    const std::array<QString, 2> headings{tr("LED colour"), tr("Forward voltage")};
    for (int column = 0; column < 2; ++column) {
        auto *heading = new QLabel(headings.at(static_cast<std::size_t>(column)), this);
        heading->setFont(headingFont);
        grid->addWidget(heading, 0, column);
    }

    int row = 0;
    for (const auto &range : ledcalc::kTypicalForwardVoltages) {
        auto *colour = new QLabel(tr(range.colour), this);
        auto *volts = new QLabel(this);
        ShowFigure(*volts, QString::fromStdString(
                               ledcalc::OneDecimalVoltsRangeText(range.lowVolts, range.highVolts)));
        volts->setObjectName(QStringLiteral("lblForwardVoltage%1").arg(row));
        // The colour names the range for a screen reader, as a form's label
        // names its field.
        colour->setBuddy(volts);
        ranges_.append(volts);
        ++row;
        grid->addWidget(colour, row, 0);
        grid->addWidget(volts, row, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(row + 1, 1);
}
