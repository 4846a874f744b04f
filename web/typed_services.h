// The services the calculation talks through, answered from the page's
// three fields: each prompt gets the text typed in its field, and the value
// boxes are plain strings. Where the chain finds a typed value faulty it
// offers a correction; the answer is Yes, the fault is noted against the
// field asked last, and that field is asked again with a clean stand-in, so
// that the chain goes on to check the fields after it and always returns.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "services/calc_services.h"

namespace ledcalc::web {

// The three fields, in the chain's order.
enum class Field { SourceVoltage, LoadVoltage, Current };
constexpr std::size_t kFieldCount = 3;

class TypedServices : public CalcServices {
public:
    explicit TypedServices(std::array<std::string, kFieldCount> typed) : typed_(std::move(typed)) {}

    std::string AskValue(const std::string &prompt, const std::string &title,
                         const std::string &defaultText) override;
    int ShowMessage(const std::string &text, int style, const std::string &title,
                    const std::optional<HelpTopic> &help) override;
    void Beep() override {}
    // Never reached: every correction is answered Yes.
    [[noreturn]] void EndProgram() override;
    [[nodiscard]] std::string BoxText(ValueBox box) const override;
    void SetBoxText(ValueBox box, const std::string &text) override;

    // The message the chain gave for each field; empty where it was clean.
    [[nodiscard]] const std::array<std::string, kFieldCount> &Faults() const { return faults_; }

private:
    std::array<std::string, kFieldCount> typed_;
    std::array<std::string, kFieldCount> faults_;
    std::array<bool, kFieldCount> asked_{};
    std::optional<Field> lastAsked_;
    std::array<std::string, 6> boxes_;
};

} // namespace ledcalc::web
