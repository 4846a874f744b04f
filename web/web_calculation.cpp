// Runs the chain once over the typed texts. An empty field is faulty to the
// chain as to the desktop; the page says so only once asked to calculate.
#include "web/web_calculation.h"

#include "calc/chain.h"

namespace ledcalc::web {

CalculationResult Calculate(const WebInputs &inputs)
{
    CalculationResult result;
    bool anyEmpty = false;
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        result.typed.at(field) = WithDecimalPoint(inputs.Text(kFieldKeys.at(field)));
        anyEmpty = anyEmpty || result.typed.at(field).empty();
    }
    TypedServices services(result.typed);
    CalculationChain chain(services);
    bool shown = false;
    chain.ResultsShown = [&shown] { shown = true; };
    chain.EnterSourceVoltage();

    bool anyFault = false;
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        result.faults.at(field) = services.Faults().at(field);
        anyFault = anyFault || !services.Faults().at(field).empty();
    }
    if (shown && !anyFault && !anyEmpty) {
        result.calculation =
            Calculation{services.BoxText(ValueBox::SourceVoltage), services.BoxText(ValueBox::LoadVoltage),
                        services.BoxText(ValueBox::VoltDrop),      services.BoxText(ValueBox::Current),
                        services.BoxText(ValueBox::Ohms),          services.BoxText(ValueBox::ResistorWatts)};
    }
    return result;
}

} // namespace ledcalc::web
