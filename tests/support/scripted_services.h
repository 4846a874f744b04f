// A fake of the services for the calculation's tests: the script answers
// the dialogs, and the six value boxes are plain strings.
#pragma once

#include <map>

#include "service_script.h"

namespace ledcalc::testing {

class ScriptedServices : public CalcServices {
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

    std::string BoxText(ValueBox box) const override
    {
        const auto found = boxes.find(box);
        return found == boxes.end() ? std::string() : found->second;
    }
    void SetBoxText(ValueBox box, const std::string &text) override { boxes[box] = text; }

    ServiceScript script;
    std::map<ValueBox, std::string> boxes;
};

} // namespace ledcalc::testing
