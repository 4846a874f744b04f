// The calculation's only door to the outside world: prompts, message boxes,
// the beep, program end and the six value boxes of the main window.
// Plain C++ so that the calculation builds and is tested without a toolkit.
#pragma once

#include <optional>
#include <string>

namespace ledcalc {

// Message box styles, summed as the classic MessageBox flags.
constexpr int MB_YESNO = 4;
constexpr int MB_ICONHAND = 16;
constexpr int MB_ICONEXCLAMATION = 48;
constexpr int MB_DEFBUTTON2 = 256;

// Buttons a message box answers with.
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The main window's value boxes that the calculation reads and writes.
enum class ValueBox { SourceVoltage, LoadVoltage, VoltDrop, Current, Ohms, ResistorWatts };

// A help topic a message box may offer on F1.
struct HelpTopic {
    std::string file;
    int context = 0;
};

class CalcServices {
public:
    CalcServices() = default;
    CalcServices(const CalcServices &) = delete;
    CalcServices &operator=(const CalcServices &) = delete;
    CalcServices(CalcServices &&) = delete;
    CalcServices &operator=(CalcServices &&) = delete;
    virtual ~CalcServices() = default;

    // Modal prompt with one text field holding defaultText. Returns the
    // field's text on OK and the empty text on Cancel.
    virtual std::string AskValue(const std::string &prompt, const std::string &title,
                                 const std::string &defaultText) = 0;

    // Modal message box; style is a sum of the MB_ flags. Returns the
    // button pressed (IDYES or IDNO for a Yes/No box).
    virtual int ShowMessage(const std::string &text, int style, const std::string &title,
                            const std::optional<HelpTopic> &help) = 0;

    // The system's default beep; returns at once.
    virtual void Beep() = 0;

    // Ends the program at once: nothing after the call runs.
    [[noreturn]] virtual void EndProgram() = 0;

    [[nodiscard]] virtual std::string BoxText(ValueBox box) const = 0;
    virtual void SetBoxText(ValueBox box, const std::string &text) = 0;
};

} // namespace ledcalc
