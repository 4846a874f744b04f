// A small table of typical LED forward voltages by colour, for users who do
// not know their LED's. It only informs: it types nothing into any box.
// Each cell is a plain label, which a screen reader reads as it stands.
#pragma once

#include <QGroupBox>

class ForwardVoltageReference : public QGroupBox {
    Q_OBJECT
public:
    explicit ForwardVoltageReference(QWidget *parent = nullptr);

    // The ranges in their tab order, for the window's; they take the focus
    // only while a screen reader is active.
    [[nodiscard]] const QList<QWidget *> &TabOrder() const { return ranges_; }

private:
    QList<QWidget *> ranges_;
};
