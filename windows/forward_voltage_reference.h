// A small table of typical LED forward voltages by colour, for users who do
// not know their LED's. It only informs: it types nothing into any box.
#pragma once

#include <QGroupBox>

class QTableWidget;

class ForwardVoltageReference : public QGroupBox {
    Q_OBJECT
public:
    explicit ForwardVoltageReference(QWidget *parent = nullptr);

    [[nodiscard]] QWidget *Table() const;

private:
    QTableWidget *tblForwardVoltages = nullptr;
};
