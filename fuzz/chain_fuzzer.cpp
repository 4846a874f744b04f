// Fuzzes the calculation chain with a scripted user made from the input:
// which boxes are clicked, what is typed at each prompt, Yes or No at each
// correction offer. No crash, no stack growth with the number of
// corrections, and every result box shows a plain number that reads back as
// the value shown.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "calc/chain.h"
#include "calc/number_text.h"
#include "fuzz_check.h"

namespace {

using namespace ledcalc;

struct ProgramEnded {};

// How far the stack may reach below its depth at the first prompt; repeated
// corrections must not take it further.
constexpr std::uintptr_t kStackAllowance = 16 * 1024;

class FuzzedUser : public CalcServices {
public:
    explicit FuzzedUser(FuzzedDataProvider &input) : input_(input) {}

    std::string AskValue(const std::string &, const std::string &, const std::string &) override
    {
        CheckStackDepth();
        if (input_.remaining_bytes() == 0) {
            return "1"; // a user out of ideas types a good value
        }
        return input_.ConsumeRandomLengthString(64);
    }

    int ShowMessage(const std::string &, int, const std::string &, const std::optional<HelpTopic> &) override
    {
        CheckStackDepth();
        // Out of input, the user declines, which ends the run.
        return input_.remaining_bytes() > 0 && input_.ConsumeBool() ? IDYES : IDNO;
    }

    void Beep() override {}
    [[noreturn]] void EndProgram() override { throw ProgramEnded{}; }

    [[nodiscard]] std::string BoxText(ValueBox box) const override
    {
        const auto found = boxes_.find(box);
        return found == boxes_.end() ? std::string() : found->second;
    }

    void SetBoxText(ValueBox box, const std::string &text) override
    {
        if (box == ValueBox::VoltDrop) {
            FUZZ_CHECK(DoubleText(ReadNumber(text)) == text);
        } else if (box == ValueBox::Ohms || box == ValueBox::ResistorWatts) {
            FUZZ_CHECK(SingleText(ToSingle(ReadNumber(text))) == text);
        }
        if (box == ValueBox::VoltDrop || box == ValueBox::Ohms || box == ValueBox::ResistorWatts) {
            FUZZ_CHECK(std::isfinite(ReadNumber(text)));
            FUZZ_CHECK(text.find_first_not_of("0123456789.-+E") == std::string::npos);
        }
        boxes_[box] = text;
    }

private:
    void CheckStackDepth()
    {
        char marker = 0;
        const auto here = reinterpret_cast<std::uintptr_t>(&marker);
        if (stackTop_ == 0) {
            stackTop_ = here;
        }
        FUZZ_CHECK(here + kStackAllowance > stackTop_);
    }

    FuzzedDataProvider &input_;
    std::map<ValueBox, std::string> boxes_;
    std::uintptr_t stackTop_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    FuzzedUser user(input);
    CalculationChain chain(user);
    try {
        // Clicks on the four boxes in the order the input picks.
        while (input.remaining_bytes() > 0) {
            switch (input.ConsumeIntegralInRange(0, 3)) {
            case 0:
                chain.EnterSourceVoltage();
                break;
            case 1:
                chain.EnterLoadVoltage();
                break;
            case 2:
                chain.ComputeVoltDrop();
                break;
            default:
                chain.EnterCurrent();
                break;
            }
        }
    } catch (const ProgramEnded &) {
        // The user said No: the program would end here.
    }
    return 0;
}
