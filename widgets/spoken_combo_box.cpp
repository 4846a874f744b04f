// Reports each new choice to assistive tools as a change of the box's text.
#include "widgets/spoken_combo_box.h"

#include <QAccessible>

SpokenComboBox::SpokenComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &SpokenComboBox::ReportChoice);
}

QString SpokenComboBox::SpokenChoice() const
{
    return SpokenItem(currentIndex());
}

QString SpokenComboBox::SpokenItem(int index) const
{
    if (index < 0) {
        return {};
    }
    const QString spoken = itemData(index, Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? itemText(index) : spoken;
}

void SpokenComboBox::ReportChoice(int index)
{
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent event(this, 0, SpokenItem(reportedIndex_), SpokenItem(index));
        QAccessible::updateAccessibility(&event);
    }
    reportedIndex_ = index;
}
