// The Worst case page: the inputs, the driving part's drop while one is
// chosen, the report advice/ writes for the part Standard Parts
// recommends, its chart, and the battery section while the supply is cells.
#include "advice/cells/battery_report.h"
#include "advice/worst_case_text.h"
#include "web/web_page.h"
#include "web/worst_case_inputs.h"

namespace ledcalc::web {
namespace {

constexpr NumberBox kCapacityBox{1, 100000, 0};

void WriteInputs(PageJson &page, const WorstCaseInputs &read, const WebCircuit &circuit)
{
    page.List("supply", SupplyChoices(circuit.typed), read.supplyKey);
    page.Number("slo", read.supply.low);
    page.Number("shi", read.supply.high);
    page.List("led", LedChoices(circuit.typed), read.ledKey);
    page.Number("llo", read.led.low);
    page.Number("lhi", read.led.high);
    page.List("by", DrivenByChoices(), read.drivenKey);
    // A driving part's drop is the part's, not the user's to type.
    page.Number("drop", read.otherDrop, read.drivingPart.has_value());
    // No limit until one is typed: the box says "none".
    BoxValue limit = read.limitMilliamps;
    if (limit.value == 0 && limit.fault.empty()) {
        limit.shown.clear();
    }
    page.Number("limit", limit);
    page.Number("ambient", read.ambient);
}

// The figures are hidden while a typed value lies outside its range.
void WriteReport(PageJson &page, const WorstCaseReport &report)
{
    page.Note("mismatch", "message", report.mismatch);
    page.BeginGroup("figures", report.mismatch.empty() ? "Figures" : "");
    page.Note("problem", "message", report.problem);
    page.Note("checking", "result", report.checking);
    page.Figure("ledModel", "LED model:", report.ledModel);
    page.Figure("current", "LED current:", report.currentRange);
    page.Note("mayNotLight", "warning", report.mayNotLight);
    page.Figure("resistorVolts", "Resistor voltage:", report.resistorVolts);
    page.Figure("resistorWatts", "Resistor power:", report.resistorWatts);
    page.Figure("verdict", "Verdict:", report.verdict);
    page.Note("currentQuestion", "hint", report.currentQuestion);
    page.Figure("rating", "Rating:", report.rating);
    page.Figure("chip", "Chip size:", report.chip);
}

// The capacity box: the cells' typical capacity until the user types
// another; the typical one counts as none of the user's.
BoxValue Capacity(const WebInputs &inputs, const CellPreset &cells)
{
    const double typical = TypicalCapacity(KindOf(cells.cell));
    return inputs.Number("cap", kCapacityBox, typical);
}

double UsersCapacity(const BoxValue &capacity, const CellPreset &cells)
{
    const double typical = BoxRounded(TypicalCapacity(KindOf(cells.cell)), kCapacityBox.decimals);
    return capacity.value == typical ? 0 : capacity.value;
}

void WriteLoad(PageJson &page, std::size_t index, const LoadLife &life)
{
    page.BeginGroup("load" + std::to_string(index), life.title);
    page.Figure("bright", "Bright enough:", life.bright);
    page.Figure("end", "Runs:", life.end);
    page.Figure("charge", "Charge used:", life.charge);
    if (!life.worst.empty()) {
        page.Figure("worst", "Worst corner:", life.worst);
    }
    page.EndGroup();
}

// The battery section, empty and hidden where the supply is no cells or
// the page has no figures; its summary, empty likewise.
std::string WriteBattery(PageJson &page, const BatteryQuestion *question, const BoxValue &capacity)
{
    page.BeginGroup("battery", question != nullptr ? "Battery life" : "");
    if (question == nullptr) {
        page.EndGroup();
        return {};
    }
    page.Number("cap", capacity);
    const BatteryReport report = ReportBattery(*question);
    page.Figure("cells", "Cells:", report.problem.empty() ? report.cells : report.problem);
    page.Text("basis", report.basis.empty() ? "-" : report.basis);
    page.Note("overSteady", "warning", report.overSteady);
    for (std::size_t i = 0; i < report.loads.size(); ++i) {
        WriteLoad(page, i, report.loads[i]);
    }
    page.Figure("plain", "Plain estimate:", report.plain);
    page.Chart("batteryChart", "Chart of the LED current over the hours", report.chart);
    page.EndGroup();
    return BatterySummary(report);
}

} // namespace

Json ShowWorstCase(const WebInputs &inputs, WebCircuit &circuit)
{
    const WorstCaseInputs read = ReadWorstCaseInputs(inputs, circuit.typed);
    WorstCaseQuestion question = QuestionOf(read, circuit);
    const WorstCaseReport report = ReportWorstCase(circuit.recommendedOhms, circuit.series, question);

    PageJson page("worst", "Worst case");
    WriteInputs(page, read, circuit);
    page.Text("drivingDrop", DrivingDropLine(read, circuit));
    WriteReport(page, report);
    page.Chart("chart", "Chart of the LED current over the supply",
               WorstCaseChart(circuit.recommendedOhms, circuit.series, question));
    page.EndGroup();

    const std::optional<double> checked = CheckedOhms(circuit.recommendedOhms, circuit.series, question);
    BoxValue capacity;
    std::optional<BatteryQuestion> battery;
    if (read.cells) {
        capacity = Capacity(inputs, *read.cells);
        if (!report.currentRange.empty()) {
            battery = BatteryQuestion{question, circuit.series, checked, *read.cells,
                                      UsersCapacity(capacity, *read.cells)};
        }
    }
    const std::string batterySummary = WriteBattery(page, battery ? &*battery : nullptr, capacity);

    if (circuit.typed && !(question == DefaultQuestionOf(circuit))) {
        const std::string_view part = read.drivingPart ? FiguresOf(*read.drivingPart).name : "";
        page.Summary(WorstCaseSummary(question, report, part) +
                     (batterySummary.empty() ? "" : "\n" + batterySummary));
    }
    circuit.worst = question;
    circuit.checkedOhms = checked;
    circuit.cells.reset();
    if (read.cells) {
        // The capacity counts only while the battery section shows.
        circuit.cells = DriverCells{*read.cells, battery ? battery->capacityMilliampHours : 0};
    }
    return page.Take();
}

} // namespace ledcalc::web
