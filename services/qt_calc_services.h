// The services the calculation needs, bound to Qt Widgets: QInputDialog for
// prompts, QMessageBox for message boxes, the system beep, an immediate end of
// the process, and the main window's six value boxes.
#pragma once

#include <array>

#include <QLineEdit>

#include "calc_services.h"

class QtCalcServices : public ledcalc::CalcServices {
public:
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

    ValueBoxes boxes_{};
};
