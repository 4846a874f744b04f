// The services the calculation needs, bound to Qt Widgets: QInputDialog for
// prompts, QMessageBox for message boxes, the system beep (the X bell, or
// the desktop's bell sound on Wayland), an immediate end of the process, and
// the main window's six value boxes.
#pragma once

#include <array>

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include "services/calc_services.h"
#include "services/desktop_bell.h"

class QtCalcServices : public ledcalc::CalcServices {
public:
    QtCalcServices();
    ~QtCalcServices() override;
    Q_DISABLE_COPY_MOVE(QtCalcServices)

    // The value boxes in the order of ledcalc::ValueBox.
    using ValueBoxes = std::array<QLineEdit *, 6>;

    // The window that owns the boxes hands them over once it has made them.
    void SetValueBoxes(const ValueBoxes &boxes) { boxes_ = boxes; }

    // The prompt's field takes at most this many characters.
    static constexpr int kMaxEntryLength = 32'767;

    std::string AskValue(const std::string &prompt, const std::string &title,
                         const std::string &defaultText) override;
    int ShowMessage(const std::string &text, int style, const std::string &title,
                    const std::optional<ledcalc::HelpTopic> &help) override;
    void Beep() override;
    [[noreturn]] void EndProgram() override;
    [[nodiscard]] std::string BoxText(ledcalc::ValueBox box) const override;
    void SetBoxText(ledcalc::ValueBox box, const std::string &text) override;

private:
    [[nodiscard]] QLineEdit *Box(ledcalc::ValueBox box) const;
    QInputDialog &Prompt();
    QMessageBox &MessageBox(bool yesNo);
    void ParentToActiveWindow(QDialog &dialog) const;

    ValueBoxes boxes_{};

    // One prompt and one message box of each kind, made at their first use
    // and shown again for every later one: a fresh Qt dialog each time
    // would leave a few kilobytes behind in Qt's caches every time. Each is
    // a child of the window it was last shown over, which may delete it
    // first; the pointers then turn null.
    QPointer<QInputDialog> prompt_;
    QPointer<QMessageBox> yesNoBox_;
    QPointer<QMessageBox> okBox_;

    DesktopBell bell_; // the beep on platforms without a bell
};
