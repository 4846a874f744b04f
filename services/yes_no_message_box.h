// A message box that only its buttons close when it asks Yes or No: Esc and
// the frame's close box do nothing, so the question always gets an answer.
#pragma once

#include <QMessageBox>

class YesNoMessageBox : public QMessageBox {
    Q_OBJECT
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};
