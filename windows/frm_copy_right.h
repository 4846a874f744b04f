// The rights window: the program's rights notice or a contact notice,
// chosen with option buttons. Modeless, opened from the copyright sign of
// the main window; "Done" closes it and "Exit Program" ends the program.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

class QtCalcServices;

class frmCopyRight : public QWidget {
    Q_OBJECT
public:
    explicit frmCopyRight(QtCalcServices &services, QWidget *parent = nullptr);

    // What happens as the window loads: it takes its place on the screen
    // and starts on the rights notice.
    void Load();

    static const char *const kRightsNotice;
    static const char *const kContactNotice;

private:
    void CreateControls();
    void ShowNotice(const char *notice);

    void optCopyRight_Click();
    void Option1_Click();
    void cmdDone_Click();
    void cmdExit_Click();

    QtCalcServices &services_;

    QPushButton *cmdDone = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *optCredits = nullptr;
    QRadioButton *optCopyRight = nullptr;
    QPushButton *cmdexit = nullptr;
    QLabel *lblCopyRight = nullptr;
};
