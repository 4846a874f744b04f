// Puts the script in charge of the dialogs of any services class: prompts,
// message boxes, beeps and program end are answered and logged by the
// script, while the rest of Base (the value boxes) works as it is.
#pragma once

#include "service_script.h"

namespace ledcalc::testing {

template <typename Base> class ScriptedDialogs : public Base {
public:
    std::string AskValue(const std::string &prompt, const std::string &title,
                         const std::string &defaultText) override
    {
        return script.AnswerPrompt(prompt, title, defaultText);
    }
    int ShowMessage(const std::string &text, int style, const std::string &title,
                    const std::optional<HelpTopic> &help) override
    {
        return script.AnswerMessage(text, style, title, help);
    }
    void Beep() override { script.Beep(); }
    [[noreturn]] void EndProgram() override { script.End(); }

    ServiceScript script;
};

} // namespace ledcalc::testing
