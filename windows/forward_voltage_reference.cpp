// The forward-voltage table, filled from the calculation layer's data.
#include "forward_voltage_reference.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "led_forward_voltages.h"
#include "parts_text.h"

// Fills the whole table once, at construction, with one row for each range in the calculation
// layer's data, so a colour added there appears here without a change. The cells can be neither
// edited nor selected, and the group box's title doubles as the table's accessible name.
ForwardVoltageReference::ForwardVoltageReference(QWidget *parent)
    : QGroupBox(tr("Typical LED Forward Voltages"), parent)
{
    setObjectName(QStringLiteral("grpForwardVoltages"));
    const auto &ranges = ledcalc::kTypicalForwardVoltages;

    tblForwardVoltages = new QTableWidget(static_cast<int>(ranges.size()), 2, this);
    tblForwardVoltages->setObjectName(QStringLiteral("tblForwardVoltages"));
    tblForwardVoltages->setAccessibleName(title());
    tblForwardVoltages->setHorizontalHeaderLabels({tr("LED colour"), tr("Forward voltage")});
    tblForwardVoltages->verticalHeader()->hide();
    tblForwardVoltages->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tblForwardVoltages->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblForwardVoltages->setSelectionMode(QAbstractItemView::NoSelection);
    tblForwardVoltages->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tblForwardVoltages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tblForwardVoltages->setWordWrap(false);
    for (int row = 0; row < tblForwardVoltages->rowCount(); ++row) {
        const auto &range = ranges.at(static_cast<std::size_t>(row));
        // The colour is translated at run time; a name the translation lacks shows as it stands in
        // the data. The table owns the items it is given.
        tblForwardVoltages->setItem(row, 0, new QTableWidgetItem(tr(range.colour)));
        tblForwardVoltages->setItem(row, 1,
                                    new QTableWidgetItem(QString::fromStdString(
                                        ledcalc::VoltageRangeText(range.lowVolts, range.highVolts))));
    }
    // Row heights are taken from the cells, so this follows the loop that fills them.
    tblForwardVoltages->resizeRowsToContents();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(tblForwardVoltages);
}

// The group box keeps ownership; callers must not delete the table.
QWidget *ForwardVoltageReference::Table() const
{
    return tblForwardVoltages;
}
