// A number input for the advice pages: "." as the decimal point whatever
// the user's locale, as in the rest of the program, and no padding zeros
// ("4.75", not "4.750000"), while the arrow keys still step it.
#pragma once

#include <QDoubleSpinBox>

class PlainNumberBox : public QDoubleSpinBox {
    Q_OBJECT
public:
    // Named by its visible label, which a screen reader says with it.
    PlainNumberBox(QWidget *parent, const char *name, double minimum, double maximum, int decimals);

    // The value as the box shows it.
    [[nodiscard]] QString textFromValue(double value) const override;
};
