// Reports each new choice to assistive tools as a change of the box's text
// and, from Qt 6.8, as an announcement: Orca 48 does not speak a changed
// text of a box that cannot be edited.
#include "widgets/spoken_combo_box.h"

#include <QAccessible>

SpokenComboBox::SpokenComboBox(QWidget *parent) : NarrowComboBox(parent)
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
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (hasFocus()) {
            QAccessibleAnnouncementEvent announcement(this, SpokenItem(index));
            QAccessible::updateAccessibility(&announcement);
        }
#endif
    }
    reportedIndex_ = index;
}
