// The Pulsed page's words (being written).
#include "advice/pulsed/pulsed_report.h"

namespace ledcalc {

PulsedReport ReportPulsed(const PulsedQuestion &question)
{
    PulsedReport report;
    report.design = DesignPulsed(question);
    report.problem = report.design.problem;
    if (report.problem.empty()) {
        report.verdict = "verdict";
        report.circuit = "circuit";
    }
    return report;
}

std::string PulsedSummary(const PulsedQuestion & /*question*/, const PulsedReport &report)
{
    return "Pulsed\n" + report.problem + report.verdict + "\n";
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
