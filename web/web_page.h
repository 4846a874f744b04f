// What the web pages pass each other, as the desktop's pages do: the
// calculation, then what each page adds for the pages after it. A page is
// one function that reads its inputs, writes what it shows and adds to the
// circuit; the list in web_page_list.cpp runs them in the tabs' order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advice/cells/driver_hours.h"
#include "advice/standard_parts.h"
#include "advice/worst_case_question.h"
#include "web/page_json.h"
#include "web/web_calculation.h"
#include "web/web_inputs.h"

namespace ledcalc::web {

struct WebCircuit {
    std::optional<Calculation> calculation;

    // From the standard parts: the typed values, the series and the part.
    std::optional<WorstCaseQuestion::Typed> typed;
    ESeries series = ESeries::E12;
    std::optional<double> recommendedOhms;

    // From the worst case: its question, the part it checks, its cells.
    WorstCaseQuestion worst;
    std::optional<double> checkedOhms;
    std::optional<DriverCells> cells;

    // From the strings page's own input, gathered before any page runs.
    double lowestShare = 0.5;
};

using PageFunction = Json (*)(const WebInputs &inputs, WebCircuit &circuit);

struct WebPage {
    const char *id;
    PageFunction show;
};

// The pages, in the tabs' order.
const std::vector<WebPage> &WebPages();

// The desktop's pages, each as a function.
Json ShowStandardParts(const WebInputs &inputs, WebCircuit &circuit);
Json ShowWorstCase(const WebInputs &inputs, WebCircuit &circuit);
Json ShowLedStrings(const WebInputs &inputs, WebCircuit &circuit);
Json ShowDriver(const WebInputs &inputs, WebCircuit &circuit);
Json ShowPulsed(const WebInputs &inputs, WebCircuit &circuit);

// The strings page's lowest share, which the worst case takes first.
double LowestShareOf(const WebInputs &inputs);

// Whether the user has turned to the page: the desktop copies the strings'
// and the drivers' sections only once they were seen.
bool PageSeen(const WebInputs &inputs, const std::string &id);

} // namespace ledcalc::web
