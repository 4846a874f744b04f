// The calculation, then each page with the circuit the pages before it
// left, as the desktop window hands it on; the copied results start with
// the first page's section and add each other page's.
#include "web/web_report.h"

#include "web/web_page.h"

namespace ledcalc::web {
namespace {

Json CalculationJson(const CalculationResult &result)
{
    Json fields = Json::object();
    for (std::size_t field = 0; field < kFieldCount; ++field) {
        fields[kFieldKeys.at(field)] = Json{{"value", result.typed.at(field)},
                                            {"fault", result.faults.at(field)},
                                            {"empty", result.typed.at(field).empty()}};
    }
    Json results = nullptr;
    if (result.calculation) {
        results = Json{{"drop", result.calculation->dropVolts},
                       {"ohms", result.calculation->ohms},
                       {"watts", result.calculation->watts}};
    }
    return Json{{"fields", std::move(fields)}, {"results", std::move(results)}};
}

} // namespace

std::string ReportJson(std::string_view query)
{
    const WebInputs inputs(query);
    const CalculationResult result = Calculate(inputs);
    WebCircuit circuit;
    circuit.calculation = result.calculation;
    circuit.lowestShare = LowestShareOf(inputs);

    Json pages = Json::array();
    std::string copied;
    for (const WebPage &page : WebPages()) {
        Json shown = page.show(inputs, circuit);
        const std::string section = shown["summary"].get<std::string>();
        if (&page == &WebPages().front()) {
            copied = section;
        } else if (!copied.empty() && !section.empty()) {
            copied += "\n" + section;
        }
        pages.push_back(std::move(shown));
    }
    const Json report{
        {"calculation", CalculationJson(result)}, {"pages", std::move(pages)}, {"copy", copied}};
    // A query may hold any bytes: invalid UTF-8 is replaced, not refused.
    return report.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace ledcalc::web
