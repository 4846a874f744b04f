// The Driver page: the LEDs in series and the figures of a part of the
// user's own, and the comparison advice/ writes over the worst case's
// question, weighed by the hours where the supply is cells.
#include <algorithm>
#include <cmath>

#include "advice/cells/driver_hours.h"
#include "web/web_page.h"

namespace ledcalc::web {
namespace {

constexpr NumberBox kLedsBox{1, 100, 0};
constexpr NumberBox kHeadroomBox{0, 100, 2};
constexpr NumberBox kAccuracyBox{0, 50, 1};

const char *const kFromText =
    "The circuit is the one under Worst case (supply, LED range, other drop, current limit, ambient "
    "temperature "
    "and the LED model), with the typed current and the lowest current under LED strings.";

// The kinds a user may give figures of their own: all but the resistor,
// with the names the desktop's list gives them.
const std::vector<Choice> &OwnKindChoices()
{
    static const std::vector<Choice> choices{
        {"two-terminal", "Two-terminal regulator"}, {"adjustable", "Adjustable regulator"},
        {"linear", "40 V linear driver"},           {"sink", "Low-voltage sink"},
        {"transistors", "Two transistors"},         {"switching", "Switching driver"}};
    return choices;
}

std::size_t OwnKindIndex(const WebInputs &inputs)
{
    const std::vector<Choice> &choices = OwnKindChoices();
    const auto found = std::find_if(choices.begin(), choices.end(),
                                    [&inputs](const Choice &c) { return c.key == inputs.Text("own"); });
    return found == choices.end() ? 0 : static_cast<std::size_t>(found - choices.begin());
}

void WriteKind(PageJson &page, std::size_t index, const DriverKindReport &kind)
{
    page.BeginGroup("kind" + std::to_string(index), kind.title);
    page.Figure("current", "Current:", kind.current);
    page.Figure("regulates", "Regulates:", kind.regulates);
    page.Figure("power", "Power:", kind.power);
    page.Figure("efficiency", "Efficiency:", kind.efficiency);
    page.Figure("parts", "Parts:", kind.parts);
    page.Figure("verdict", "Verdict:", kind.verdict);
    // The hours' row stands only where the supply is cells.
    if (!kind.bright.empty()) {
        page.Figure("bright", "On cells:", kind.bright);
    }
    page.Figure("assumes", "Assumes:", kind.assumes);
    page.EndGroup();
}

void WriteReport(PageJson &page, const DriverReport &report)
{
    page.Note("mismatch", "message", report.mismatch);
    page.Text("from", kFromText);
    page.Figure("circuit", "Circuit:", report.circuit);
    page.Note("problem", "message", report.problem);
    page.Note("currentQuestion", "hint", report.currentQuestion);
    const bool figures = report.problem.empty() && report.mismatch.empty();
    page.BeginGroup("figures", figures ? "Kinds compared" : "");
    page.Note("verdict", "result", report.verdict, true);
    page.Chart("chart", "Chart of the LED current over the supply", report.chart);
    for (std::size_t i = 0; i < report.kinds.size(); ++i) {
        WriteKind(page, i, report.kinds[i]);
    }
    page.Figure("general", "Every model assumes:", report.general);
    page.EndGroup();
}

} // namespace

Json ShowDriver(const WebInputs &inputs, WebCircuit &circuit)
{
    const std::size_t ownIndex = OwnKindIndex(inputs);
    const DriverKind own = kDriverKinds.at(ownIndex + 1);
    const DriverFigures typical = TypicalFigures(own);
    const BoxValue leds = inputs.Number("dleds", kLedsBox, 1);
    const BoxValue headroom = inputs.Number("headroom", kHeadroomBox, typical.headroomVolts);
    const BoxValue accuracy = inputs.Number("accuracy", kAccuracyBox, typical.accuracy * 100);

    DriverQuestion question;
    question.worst = circuit.worst;
    question.series = circuit.series;
    question.checkedOhms = circuit.checkedOhms;
    question.leds = static_cast<int>(std::lround(leds.value));
    // Figures other than the typical ones, as the boxes round them, are the user's.
    if (headroom.value != BoxRounded(typical.headroomVolts, kHeadroomBox.decimals) ||
        accuracy.value != BoxRounded(typical.accuracy * 100, kAccuracyBox.decimals)) {
        question.ownKind = own;
        question.ownFigures = DriverFigures{headroom.value, accuracy.value / 100};
    }
    const DriverReport report = ReportDriversOn(question, circuit.cells);

    PageJson page("driver", "Driver");
    page.Number("dleds", leds);
    page.List("own", OwnKindChoices(), OwnKindChoices().at(ownIndex).key);
    page.Number("headroom", headroom);
    page.Number("accuracy", accuracy);
    WriteReport(page, report);
    if (!report.kinds.empty() && PageSeen(inputs, "driver")) {
        page.Summary(DriversSummary(question, report));
    }
    return page.Take();
}

} // namespace ledcalc::web
