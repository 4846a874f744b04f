// The four steps of the calculation and the correction offer they share.
//
// A value is re-asked in a loop rather than by the step calling itself, so a
// correction simply asks again and carries on from there: the later prompts
// come once, and a user who keeps answering Yes cannot exhaust the stack.
#include "calc/chain.h"

#include <cmath>

#include "calc/number_text.h"

namespace ledcalc {
namespace {

// Whether a typed value can be used: finite, and above zero as its 7-digit
// text reads back, the form every later step works with.
bool IsUsable(float value)
{
    return std::isfinite(value) && ReadNumber(SingleText(value)) > 0;
}

} // namespace

void CalculationChain::EnterSourceVoltage()
{
    SourceVoltage = AskPositiveValue({"Enter Source Voltage", "Source Voltage"}, ValueBox::SourceVoltage);
    EnterLoadVoltage();
}

void CalculationChain::EnterLoadVoltage()
{
    LoadVoltage = AskPositiveValue({"Enter Load Voltage", "Load Voltage"}, ValueBox::LoadVoltage);
    ComputeVoltDrop();
}

void CalculationChain::ComputeVoltDrop()
{
    // Both voltages pass through their 7-digit text first, so the drop is
    // taken between the decimals as typed: 5 - 2.1 gives 2.9, not the
    // 2.9000000953674316 of the raw singles.
    const double load = ReadNumber(SingleText(LoadVoltage));
    const double source = SourceVoltage ? ReadNumber(SingleText(*SourceVoltage)) : 0.0;
    services_.SetBoxText(ValueBox::VoltDrop, DoubleText(source - load));
    VoltDrop = ReadNumber(services_.BoxText(ValueBox::VoltDrop));
    EnterCurrent();
}

void CalculationChain::EnterCurrent()
{
    checker_.ErrorCounter = 0.0F;
    const double drop = VoltDrop.value_or(0.0);
    for (;;) {
        const float current = AskPositiveValue({"Enter Current in Amps", "Current"}, ValueBox::Current);

        // A current tiny beside the drop, or a huge drop, gives results no
        // single holds; that current is refused like a zero.
        const float ohms = ToSingle(drop / static_cast<double>(current));
        const float watts = ToSingle(static_cast<double>(current) * drop);
        if (!std::isfinite(ohms) || !std::isfinite(watts)) {
            OfferCorrection();
            continue;
        }

        Current = current;
        Ohms = ToSingle(ReadNumber(WholeText(ohms)));
        services_.SetBoxText(ValueBox::Ohms, SingleText(Ohms));
        ResistorWatts = watts;
        services_.SetBoxText(ValueBox::ResistorWatts, SingleText(ResistorWatts));
        if (ResultsShown) {
            ResultsShown();
        }
        return;
    }
}

float CalculationChain::AskPositiveValue(const Prompt &prompt, ValueBox box)
{
    for (;;) {
        services_.SetBoxText(box, services_.AskValue(prompt.text, prompt.title, "0"));
        checker_.Entry = services_.BoxText(box);
        checker_.Sniff();
        const float value = checker_.EntryNumber;
        if (checker_.ErrorCounter > 0 || !IsUsable(value)) {
            OfferCorrection();
            continue;
        }
        checker_.ErrorCounter = 0.0F;
        return value;
    }
}

void CalculationChain::OfferCorrection()
{
    services_.Beep();
    const int answer = services_.ShowMessage(
        "Value must not be zero, less than zero or a letter.\r\nDo you wish to correct it?",
        MB_YESNO + MB_ICONHAND + MB_DEFBUTTON2, "Entry Error", std::nullopt);
    if (answer != IDYES) {
        services_.EndProgram();
    }
}

} // namespace ledcalc
