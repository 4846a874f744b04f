// A script of what the user answers, shared by the fakes of the services:
// it answers prompts and message boxes in order and logs every call, so a
// test can state the whole conversation the program had with the user.
#pragma once

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "services/calc_services.h"

namespace ledcalc::testing {

// Thrown where the real program would end, so a test sees the end and no
// statement after it runs.
struct ProgramEnded {};

struct MessageCall {
    std::string text;
    int style = 0;
    std::string title;
    std::optional<HelpTopic> help;
};

struct PromptCall {
    std::string prompt;
    std::string title;
    std::string defaultText;
};

class ServiceScript {
public:
    // The next prompt is answered with this text (OK).
    ServiceScript &Type(std::string text)
    {
        answers_.emplace_back(std::move(text));
        return *this;
    }
    // The next message box is answered with this button.
    ServiceScript &Press(int button)
    {
        answers_.emplace_back(button);
        return *this;
    }
    // Types each of these values at the next prompts.
    ServiceScript &TypeAll(std::initializer_list<const char *> texts)
    {
        for (const char *text : texts) {
            Type(text);
        }
        return *this;
    }

    std::string AnswerPrompt(const std::string &prompt, const std::string &title,
                             const std::string &defaultText)
    {
        prompts_.push_back({prompt, title, defaultText});
        log_.push_back("ask " + title);
        return std::get<std::string>(Next("prompt " + title));
    }

    int AnswerMessage(const std::string &text, int style, const std::string &title,
                      const std::optional<HelpTopic> &help)
    {
        messages_.push_back({text, style, title, help});
        log_.push_back("message " + title);
        return std::get<int>(Next("message " + title));
    }

    void Beep() { log_.emplace_back("beep"); }

    [[noreturn]] void End()
    {
        log_.emplace_back("end");
        throw ProgramEnded{};
    }

    [[nodiscard]] const std::vector<std::string> &Log() const { return log_; }
    [[nodiscard]] const std::vector<MessageCall> &Messages() const { return messages_; }
    [[nodiscard]] const std::vector<PromptCall> &Prompts() const { return prompts_; }
    [[nodiscard]] bool Finished() const { return answers_.empty(); }

private:
    using Answer = std::variant<std::string, int>;

    Answer Next(const std::string &what)
    {
        if (answers_.empty()) {
            throw std::logic_error("script has no answer for " + what);
        }
        Answer answer = std::move(answers_.front());
        answers_.pop_front();
        const bool wantsText = what.rfind("prompt", 0) == 0;
        if (wantsText != std::holds_alternative<std::string>(answer)) {
            throw std::logic_error("script answer does not fit " + what);
        }
        return answer;
    }

    std::deque<Answer> answers_;
    std::vector<std::string> log_;
    std::vector<MessageCall> messages_;
    std::vector<PromptCall> prompts_;
};

} // namespace ledcalc::testing
