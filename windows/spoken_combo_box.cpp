// Reports each new choice to assistive tools as a change of the box's text.
#include "spoken_combo_box.h"

#include <QAccessible>

SpokenComboBox::SpokenComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, &SpokenComboBox::ReportChoice);
}

QString SpokenComboBox::SpokenChoice() const
{
    const QString spoken = currentData(Qt::AccessibleTextRole).toString();
    return spoken.isEmpty() ? currentText() : spoken;
}

void SpokenComboBox::ReportChoice()
{
    const QString choice = SpokenChoice();
    if (QAccessible::isActive() && choice != reported_) {
        QAccessibleTextUpdateEvent event(this, 0, reported_, choice);
        QAccessible::updateAccessibility(&event);
    }
    reported_ = choice;
}
