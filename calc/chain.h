// The calculation chain: from the typed source voltage, LED voltage and LED
// current to the voltage drop, the resistance in whole ohms and the power the
// resistor dissipates. Each step is started by a click on its value box and
// runs the later steps itself, so one click carries through to the results.
#pragma once

#include <functional>
#include <optional>

#include "calc/entry_checker.h"
#include "services/calc_services.h"

namespace ledcalc {

class CalculationChain {
public:
    explicit CalculationChain(CalcServices &services) : services_(services), checker_(services) {}

    // Asks for the source voltage, then runs EnterLoadVoltage.
    void EnterSourceVoltage();
    // Asks for the LED's forward voltage, then runs ComputeVoltDrop.
    void EnterLoadVoltage();
    // Writes source minus LED voltage, then runs EnterCurrent.
    void ComputeVoltDrop();
    // Asks for the LED current and writes the resistance and the wattage.
    void EnterCurrent();

    [[nodiscard]] EntryChecker &Checker() { return checker_; }
    [[nodiscard]] const EntryChecker &Checker() const { return checker_; }

    // The last resistance, in whole ohms.
    float Ohms = 0.0F;

    // Called each time the resistance and the wattage have been written.
    std::function<void()> ResultsShown;

private:
    struct Prompt {
        const char *text;
        const char *title;
    };

    // Asks for one value until it is clean and positive, offering a
    // correction after each faulty answer; leaves the answer in its box.
    float AskPositiveValue(const Prompt &prompt, ValueBox box);

    // Beeps and asks whether to correct a faulty value. Returns on Yes, so
    // that the caller asks again; ends the program on No.
    void OfferCorrection();

    CalcServices &services_;
    EntryChecker checker_;

    std::optional<float> SourceVoltage;
    float LoadVoltage = 0.0F;
    std::optional<double> VoltDrop;
    std::optional<float> Current;
    float ResistorWatts = 0.0F;
};

} // namespace ledcalc
