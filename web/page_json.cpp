// The page's JSON, item by item.
#include "web/page_json.h"

#include "advice/spoken_text.h"

namespace ledcalc::web {

Json Spoken(const std::string &text)
{
    return Json{{"shown", text}, {"spoken", SpokenText(text)}};
}

PageJson::PageJson(const std::string &id, const std::string &title)
    : page_{
          {"id", id}, {"title", title}, {"inputs", Json::object()}, {"items", Json::array()}, {"summary", ""}}
{}

void PageJson::Number(const std::string &id, const BoxValue &value, bool fixed)
{
    page_["inputs"][id] = Json{{"value", value.shown}, {"fault", value.fault}};
    // Only where it is: every other box's JSON stays as it was.
    if (fixed) {
        page_["inputs"][id]["fixed"] = true;
    }
}

void PageJson::List(const std::string &id, const std::vector<Choice> &choices, const std::string &chosen)
{
    Json options = Json::array();
    for (const Choice &choice : choices) {
        options.push_back(
            Json{{"key", choice.key}, {"text", choice.text}, {"spoken", SpokenText(choice.text)}});
    }
    page_["inputs"][id] = Json{{"value", chosen}, {"options", std::move(options)}};
}

void PageJson::Add(Json item)
{
    if (groups_.empty()) {
        page_["items"].push_back(std::move(item));
    } else {
        groups_.back()["items"].push_back(std::move(item));
    }
}

void PageJson::Figure(const std::string &id, const std::string &label, const std::string &text)
{
    Json item{{"kind", "figure"}, {"id", id}, {"label", label}};
    item.update(Spoken(text.empty() ? "-" : text));
    Add(std::move(item));
}

void PageJson::Note(const std::string &id, const std::string &role, const std::string &text, bool bold)
{
    Json item{{"kind", "note"}, {"id", id}, {"role", role}, {"bold", bold}};
    item.update(Spoken(text));
    Add(std::move(item));
}

void PageJson::Text(const std::string &id, const std::string &text)
{
    Json item{{"kind", "text"}, {"id", id}};
    item.update(Spoken(text));
    Add(std::move(item));
}

void PageJson::Chart(const std::string &id, const std::string &name, const CurrentChart &chart)
{
    Add(Json{{"kind", "chart"}, {"id", id}, {"name", name}, {"chart", ChartContent(chart)}});
}

void PageJson::Picture(const std::string &id, Json content)
{
    Add(Json{{"kind", "picture"}, {"id", id}, {"content", std::move(content)}});
}

void PageJson::BeginGroup(const std::string &id, const std::string &title)
{
    Json group{{"kind", "group"}, {"id", id}, {"title", Spoken(title)}, {"items", Json::array()}};
    groups_.push_back(std::move(group));
}

void PageJson::EndGroup()
{
    Json group = std::move(groups_.back());
    groups_.pop_back();
    Add(std::move(group));
}

void PageJson::Summary(const std::string &summary)
{
    page_["summary"] = summary;
}

} // namespace ledcalc::web
