// The LED strings page: the count and the lowest share, and the plan
// advice/ writes for the typed values over the worst case's question.
#include <cmath>

#include "advice/led_strings_text.h"
#include "web/web_page.h"

namespace ledcalc::web {
namespace {

constexpr NumberBox kCountBox{1, kMostLeds, 0};
constexpr NumberBox kShareBox{1, 100, 0};
constexpr double kDefaultLeds = 10;
constexpr double kDefaultSharePercent = 50;

const char *const kFromText = "The rest comes from the typed source voltage, LED voltage and current, the "
                              "series under Standard Parts, and "
                              "the supply, LED range, other drop, current limit and ambient temperature "
                              "under Worst case, where the LED "
                              "model it assumes is stated.";

void WriteKind(PageJson &page, std::size_t index, const StringKindReport &kind)
{
    page.BeginGroup("kind" + std::to_string(index), kind.title);
    page.Figure("resistor", "Resistor:", kind.resistor);
    page.Figure("colours", "Colours:", kind.bands);
    page.Figure("smdCode", "SMD code:", kind.smdCode);
    page.Figure("current", "Current:", kind.current);
    page.Figure("currentRange", "Over all corners:", kind.currentRange);
    page.Figure("resistorVolts", "Resistor voltage:", kind.resistorVolts);
    page.Figure("resistorWatts", "Resistor power:", kind.resistorWatts);
    page.Figure("rating", "Rating:", kind.rating);
    page.Figure("chip", "Chip size:", kind.chip);
    page.EndGroup();
}

Json PictureOf(const StringsReport &report)
{
    Json rows = Json::array();
    for (const StringKindReport &kind : report.kinds) {
        rows.push_back(Json{{"leds", kind.leds}, {"count", kind.count}, {"ohms", kind.resistor}});
    }
    return Json{{"rows", std::move(rows)},
                {"name", Spoken(report.arrangement)},
                {"description", Spoken(report.pictureDescription)}};
}

void WriteReport(PageJson &page, const StringsReport &report)
{
    page.Note("mismatch", "message", report.mismatch);
    page.Text("from", kFromText);
    page.Note("problem", "message", report.problem);
    page.Note("currentQuestion", "hint", report.currentQuestion);
    const bool figures = report.problem.empty() && report.mismatch.empty();
    page.BeginGroup("figures", figures ? "Plan" : "");
    page.Note("arrangement", "result", report.arrangement, true);
    page.Figure("verdict", "Verdict:", report.verdict);
    page.Picture("strings", PictureOf(report));
    for (std::size_t i = 0; i < report.kinds.size(); ++i) {
        WriteKind(page, i, report.kinds[i]);
    }
    page.Chart("chart", "Chart of the LED current over the supply", report.chart);
    page.Figure("whyNotLonger", "Why not longer strings:", report.whyNotLonger);
    page.Figure("supplyCurrent", "Supply current:", report.supplyCurrent);
    page.Figure("supplyPower", "From the supply:", report.supplyPower);
    page.Figure("ledPower", "In the LEDs:", report.ledPower);
    page.Figure("resistorPower", "In the resistors:", report.resistorPower);
    page.Figure("efficiency", "Efficiency:", report.efficiency);
    page.Text("noParallel", std::string(kNoParallelText) + ".");
    page.EndGroup();
}

} // namespace

double LowestShareOf(const WebInputs &inputs)
{
    return inputs.Number("share", kShareBox, kDefaultSharePercent).value / 100.0;
}

Json ShowLedStrings(const WebInputs &inputs, WebCircuit &circuit)
{
    const BoxValue count = inputs.Number("leds", kCountBox, kDefaultLeds);
    const BoxValue share = inputs.Number("share", kShareBox, kDefaultSharePercent);
    const WorstCaseQuestion::Typed typed = circuit.typed.value_or(WorstCaseQuestion::Typed{});
    StringsQuestion question;
    question.ledCount = static_cast<int>(std::lround(count.value));
    question.supplyVolts = typed.supplyVolts;
    question.ledVolts = typed.ledVolts;
    question.amps = typed.amps;
    question.series = circuit.series;
    question.worst = circuit.worst;
    question.worst.lowestShare = share.value / 100.0;
    const StringsReport report = ReportStrings(question);

    PageJson page("strings", "LED strings");
    page.Number("leds", count);
    page.Number("share", share);
    WriteReport(page, report);
    if (!report.kinds.empty() && PageSeen(inputs, "strings")) {
        page.Summary(StringsSummary(question, report));
    }
    return page.Take();
}

} // namespace ledcalc::web
