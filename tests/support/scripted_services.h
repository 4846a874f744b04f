// A fake of the services for the calculation's tests: the script answers
// the dialogs, and the six value boxes are plain strings.
#pragma once

#include <map>

#include "scripted_dialogs.h"

namespace ledcalc::testing {

class ScriptedServices : public ScriptedDialogs<CalcServices> {
public:
    [[nodiscard]] std::string BoxText(ValueBox box) const override
    {
        const auto found = boxes.find(box);
        return found == boxes.end() ? std::string() : found->second;
    }
    void SetBoxText(ValueBox box, const std::string &text) override { boxes[box] = text; }

    std::map<ValueBox, std::string> boxes;
};

} // namespace ledcalc::testing
