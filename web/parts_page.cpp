// The Standard Parts page: the series list with its tolerance, and the
// report advice/ writes for the calculation.
#include "advice/parts_report.h"
#include "advice/parts_text.h"
#include "advice/spoken_text.h"
#include "calc/number_text.h"
#include "web/web_page.h"

namespace ledcalc::web {
namespace {

ESeries ChosenSeries(const WebInputs &inputs)
{
    for (const ESeries series : kAllSeries) {
        if (inputs.Text("series") == SeriesName(series)) {
            return series;
        }
    }
    return ESeries::E12;
}

std::optional<PartsResults> Results(const std::optional<Calculation> &calc)
{
    if (!calc) {
        return std::nullopt;
    }
    return PartsResults{calc->sourceVolts,
                        calc->ledVolts,
                        calc->currentAmps,
                        calc->dropVolts,
                        calc->ohms,
                        calc->watts,
                        ReadNumber(calc->sourceVolts),
                        ReadNumber(calc->ledVolts),
                        ReadNumber(calc->currentAmps),
                        calc->dropVolts.empty() ? std::nullopt : std::optional(ReadNumber(calc->dropVolts))};
}

void WriteFigures(PageJson &page, const PartsReport &report)
{
    page.Figure("result", "Result:", report.result.shown);
    page.Figure("tolerance", "Tolerance:", report.tolerance.shown);
    page.Figure("recommended", "Recommended:", report.recommended.shown);
    page.Figure("currentRange", "Current range:", report.currentRange.shown);
    page.Figure("below", "Next below:", report.below.shown);
    page.Figure("rating", "Rating:", report.rating.shown);
    page.Picture("bands", Json{{"colours", report.colours}, {"description", Spoken(report.bands.shown)}});
    page.Figure("colours", "Colours:", report.bands.shown);
    page.Figure("smdCode", "SMD code:", report.smdCode.shown);
    page.Figure("resistorPower", "Resistor power:", report.resistorPower.shown);
    page.Figure("ledPower", "LED power:", report.ledPower.shown);
    page.Figure("totalPower", "Total power:", report.totalPower.shown);
    page.Figure("efficiency", "Efficiency:", report.efficiency.shown);
    page.Note("hint", "hint", report.hint.shown);
}

} // namespace

Json ShowStandardParts(const WebInputs &inputs, WebCircuit &circuit)
{
    const ESeries series = ChosenSeries(inputs);
    const std::optional<PartsResults> results = Results(circuit.calculation);
    const PartsReport report = ReportParts(results, series);

    PageJson page("parts", "Standard Parts");
    std::vector<Choice> choices;
    choices.reserve(kAllSeries.size());
    for (const ESeries each : kAllSeries) {
        choices.push_back({SeriesName(each), SeriesName(each) + " (" + ToleranceText(each) + ")"});
    }
    page.List("series", choices, SeriesName(series));
    WriteFigures(page, report);
    page.Summary(report.summary);

    circuit.typed.reset();
    if (results) {
        circuit.typed =
            WorstCaseQuestion::Typed{results->sourceValue, results->ledValue, results->currentValue};
    }
    circuit.series = series;
    circuit.recommendedOhms = report.recommendedOhms;
    return page.Take();
}

} // namespace ledcalc::web
