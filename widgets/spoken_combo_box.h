// A combo box whose current choice a screen reader speaks, as it takes the
// focus and as the choice changes: "Series: E12, plus or minus 10 percent".
// Qt 6.4 hands a screen reader a closed combo box's choice only through the
// selection of its hidden list, which it never reports; this box offers the
// choice as its text, from each item's Qt::AccessibleTextRole (or its shown
// text), and reports each change of it.
#pragma once

#include "widgets/narrow_combo_box.h"

class SpokenComboBox : public NarrowComboBox {
    Q_OBJECT
public:
    explicit SpokenComboBox(QWidget *parent = nullptr);

    // The current choice as a screen reader should say it.
    [[nodiscard]] QString SpokenChoice() const;

private:
    [[nodiscard]] QString SpokenItem(int index) const;
    void ReportChoice(int index);

    int reportedIndex_ = -1; // the choice before the change being reported
};
