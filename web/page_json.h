// What a page shows, written as JSON for the browser: its inputs' values,
// choices and faults, then its lines in order (figures with their labels,
// notes, charts, groups of lines under a title), each text with its spoken
// form, and its section of the copied results. The browser only puts the
// texts where the page's module says.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "advice/current_chart.h"
#include "web/web_inputs.h"

namespace ledcalc::web {

using Json = nlohmann::ordered_json;

// One choice of a list: the key the query holds and the text shown.
struct Choice {
    std::string key;
    std::string text;
};

class PageJson {
public:
    PageJson(const std::string &id, const std::string &title);

    // A number box's value as it shows it, and its fault; a fixed box
    // shows a value the page fills itself and takes no typing.
    void Number(const std::string &id, const BoxValue &value, bool fixed = false);
    // A list, its choices and the key chosen.
    void List(const std::string &id, const std::vector<Choice> &choices, const std::string &chosen);

    // A figure beside its label, "-" where there is none.
    void Figure(const std::string &id, const std::string &label, const std::string &text);
    // A line of its own, hidden while empty, spoken as it appears or
    // changes; role says what it is ("message", "warning", "hint",
    // "result") and bold a verdict to build from.
    void Note(const std::string &id, const std::string &role, const std::string &text, bool bold = false);
    // A line that says where the figures come from; hidden while empty,
    // and never spoken as it changes.
    void Text(const std::string &id, const std::string &text);
    void Chart(const std::string &id, const std::string &name, const CurrentChart &chart);
    // Any other content a page module draws itself (the bands, the strings).
    void Picture(const std::string &id, Json content);

    // The lines written between these stand in a group under its title;
    // a group with an empty title is hidden.
    void BeginGroup(const std::string &id, const std::string &title);
    void EndGroup();

    void Summary(const std::string &summary);

    [[nodiscard]] Json Take() { return std::move(page_); }

private:
    void Add(Json item);

    Json page_;
    std::vector<Json> groups_;
};

// A text and its spoken form.
Json Spoken(const std::string &text);

// The chart's content for an SVG: the axes, bands, lines and range, its
// description, and the readouts along the axis across.
Json ChartContent(const CurrentChart &chart);

} // namespace ledcalc::web
