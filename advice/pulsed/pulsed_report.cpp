// The Pulsed page's report: the design worked out, then each line in words;
// and the page's section of Copy Results, each figure beside its caption.
#include "advice/pulsed/pulsed_report.h"

#include "advice/milliamps_question.h"
#include "advice/pulsed/pulsed_words.h"

namespace ledcalc {

PulsedReport ReportPulsed(const PulsedQuestion &question)
{
    using namespace pulsed_words;
    PulsedReport report;
    report.design = DesignPulsed(question);
    const PulsedDesign &design = report.design;
    report.problem = design.problem;
    if (!report.problem.empty()) {
        return report;
    }
    const WorstCaseQuestion::Typed typed = question.worst.TypedOrZeros();
    report.currentQuestion =
        MilliampsQuestion(typed.supplyVolts, typed.ledVolts, typed.amps, question.series);
    report.verdict = VerdictLine(question, design);
    report.circuit = CircuitLine(question, design);
    report.peak = PeakLine(question, design);
    report.average = AverageLine(question, design);
    report.ledVolts = LedVoltsLine(question, design);
    report.resistor = ResistorLine(question, design);
    report.currentRange = RangeLine(question, design);
    report.rating = RatingLine(question, design);
    report.line = CommonLineLine(design);
    report.transistor = TransistorLine(design);
    report.limits = LimitLines(design);
    report.pulseRating = PulseRatingLine(question, design);
    report.refresh = RefreshLine(question, design);
    report.assumptions = AssumptionsLine(question, design);
    return report;
}

std::string PulsedSummary(const PulsedQuestion &question, const PulsedReport &report)
{
    std::string text = "Pulsed\nDriven: " + std::string(DriveModeName(question.mode)) + "\n";
    if (!report.currentQuestion.empty()) {
        text += "Note: " + report.currentQuestion + "\n";
    }
    if (!report.problem.empty()) {
        return text + report.problem + "\n";
    }
    const std::pair<const char *, const std::string *> lines[] = {
        {"Verdict", &report.verdict},
        {"Circuit", &report.circuit},
        {"Peak", &report.peak},
        {"Average", &report.average},
        {"LED at the peak", &report.ledVolts},
        {"Resistor", &report.resistor},
        {"Current range", &report.currentRange},
        {"Rating", &report.rating},
        {"Common line", &report.line},
        {"Transistor", &report.transistor},
        {"Limits", &report.limits},
        {"LED's rating", &report.pulseRating},
        {"Refresh", &report.refresh},
        {"Assumes", &report.assumptions},
    };
    for (const auto &[caption, line] : lines) {
        if (!line->empty()) {
            text += std::string(caption) + ": " + *line + "\n";
        }
    }
    return text;
}

const char *DriveModeName(DriveMode mode)
{
    switch (mode) {
    case DriveMode::Pwm:
        return "PWM";
    case DriveMode::Multiplexed:
        return "Multiplexed";
    case DriveMode::Charlieplexed:
        return "Charlieplexed";
    case DriveMode::Steady:
        break;
    }
    return "Steady";
}

} // namespace ledcalc
