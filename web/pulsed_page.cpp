// The Pulsed page: how the LED is driven and by what, the LED's pulse
// rating, and the report advice/pulsed/ writes on the worst case's
// circuit. Only the inputs of the way the LED is driven are sent, as the
// desktop shows only those rows; the brightness and the steady limit
// follow the circuit until the user types them.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "advice/pulsed/pulsed_report.h"
#include "web/drive_part_keys.h"
#include "web/web_page.h"
#include "web/worst_case_inputs.h"

namespace ledcalc::web {
namespace {

// A box of the page: its key in the address, its range and decimals as
// the desktop's box has them, and the value it starts from.
struct BoxStart {
    const char *key = "";
    NumberBox box;
    double start = 0;
};

constexpr BoxStart kPwmDuty{"pduty", {0.1, 100, 1}, 25};
constexpr BoxStart kPwmHertz{"phz", {1, 100000, 0}, 490};
constexpr BoxStart kDigits{"digits", {1, 64, 0}, 4};
constexpr BoxStart kSegments{"segs", {1, 64, 0}, 8};
constexpr BoxStart kPins{"pins", {2, 32, 0}, 4};
constexpr BoxStart kDigitTime{"dms", {0.001, 1000, 3}, 1};
constexpr BoxStart kOwnLimit{"pinma", {0.1, 10000, 1}, 20};
constexpr BoxStart kOwnDrop{"pinv", {0, 10, 2}, 0.5};
constexpr BoxStart kPeak{"peak", {0.1, 100000, 1}, 100};
constexpr BoxStart kRatingDuty{"rduty", {0.1, 100, 1}, 10};
constexpr BoxStart kWidth{"width", {0.001, 1000, 3}, 0.1};
// These two start from the circuit where it has them.
constexpr BoxStart kBrightness{"bright", {0, 10000, 2}, 20};
constexpr BoxStart kSteady{"steady", {0.1, 100000, 2}, 30};
constexpr double kMilli = 1e-3;
constexpr double kMilliPerOne = 1000; // as the desktop multiplies, for the same rounding
constexpr double kPercent = 1e-2;

constexpr std::array<DriveMode, 4> kModes{DriveMode::Steady, DriveMode::Pwm, DriveMode::Multiplexed,
                                          DriveMode::Charlieplexed};

struct PulsedInputs {
    std::size_t mode = 0; // in kModes
    std::size_t segmentPart = 0;
    std::size_t commonPart = 0; // both in kDriveParts
    BoxValue brightness, pwmDuty, pwmHertz, digits, segments, pins, digitMs;
    BoxValue ownLimit, ownDrop, steady, peak, ratingDuty, widthMs;
};

// The report's figures, in the order the desktop's rows read them.
struct FigureName {
    const char *id;
    const char *caption;
    std::string PulsedReport::*text;
};

const std::array<FigureName, 13> kFigures{{
    {"circuit", "Circuit:", &PulsedReport::circuit},
    {"peak", "Peak:", &PulsedReport::peak},
    {"average", "Average:", &PulsedReport::average},
    {"ledVolts", "LED at the peak:", &PulsedReport::ledVolts},
    {"resistor", "Resistor:", &PulsedReport::resistor},
    {"currentRange", "Current range:", &PulsedReport::currentRange},
    {"rating", "Rating:", &PulsedReport::rating},
    {"line", "Common line:", &PulsedReport::line},
    {"transistor", "Transistor:", &PulsedReport::transistor},
    {"limits", "Limits:", &PulsedReport::limits},
    {"pulseRating", "LED's rating:", &PulsedReport::pulseRating},
    {"refresh", "Refresh:", &PulsedReport::refresh},
    {"assumptions", "Assumes:", &PulsedReport::assumptions},
}};

const std::vector<Choice> &ModeChoices()
{
    static const std::vector<Choice> choices = [] {
        std::vector<Choice> made;
        made.reserve(kModes.size());
        for (const DriveMode mode : kModes) {
            made.push_back({KeyOf(DriveModeName(mode)), DriveModeName(mode)});
        }
        return made;
    }();
    return choices;
}

// Every part, a pin of the user's own last, by the names the desktop lists.
const std::vector<Choice> &PartChoices()
{
    static const std::vector<Choice> choices = [] {
        std::vector<Choice> made;
        made.reserve(kDriveParts.size());
        for (const DrivePart part : kDriveParts) {
            made.push_back({std::string(DrivePartKey(part)), std::string(FiguresOf(part).name)});
        }
        return made;
    }();
    return choices;
}

// The choice a key names; the first, where it names none.
std::size_t ChosenIndex(const std::vector<Choice> &choices, const std::string &key)
{
    const auto found =
        std::find_if(choices.begin(), choices.end(), [&key](const Choice &c) { return c.key == key; });
    return found == choices.end() ? 0 : static_cast<std::size_t>(found - choices.begin());
}

PulsedInputs ReadInputs(const WebInputs &inputs, const WebCircuit &circuit)
{
    PulsedInputs read;
    read.mode = ChosenIndex(ModeChoices(), inputs.Text("pmode"));
    read.segmentPart = ChosenIndex(PartChoices(), inputs.Text("part"));
    read.commonPart = ChosenIndex(PartChoices(), inputs.Text("common"));
    const auto box = [&inputs](const BoxStart &start, double value) {
        return inputs.Number(start.key, start.box, value);
    };
    const double limit = circuit.worst.limitAmps;
    read.brightness =
        box(kBrightness, circuit.typed ? circuit.typed->amps * kMilliPerOne : kBrightness.start);
    read.steady = box(kSteady, limit > 0 ? limit * kMilliPerOne : kSteady.start);
    for (const auto &[value, start] :
         {std::pair{&read.pwmDuty, &kPwmDuty}, std::pair{&read.pwmHertz, &kPwmHertz},
          std::pair{&read.digits, &kDigits}, std::pair{&read.segments, &kSegments},
          std::pair{&read.pins, &kPins}, std::pair{&read.digitMs, &kDigitTime},
          std::pair{&read.ownLimit, &kOwnLimit}, std::pair{&read.ownDrop, &kOwnDrop},
          std::pair{&read.peak, &kPeak}, std::pair{&read.ratingDuty, &kRatingDuty},
          std::pair{&read.widthMs, &kWidth}}) {
        *value = box(*start, start->start);
    }
    return read;
}

int Whole(const BoxValue &box)
{
    return static_cast<int>(std::lround(box.value));
}

PulsedQuestion PulsedQuestionOf(const PulsedInputs &read, const WebCircuit &circuit)
{
    PulsedQuestion question;
    question.worst = circuit.worst;
    question.series = circuit.series;
    question.mode = kModes.at(read.mode);
    question.brightnessAmps = read.brightness.value * kMilli;
    question.pwmDuty = read.pwmDuty.value * kPercent;
    question.pwmHertz = read.pwmHertz.value;
    question.digits = Whole(read.digits);
    question.segments = Whole(read.segments);
    question.pins = Whole(read.pins);
    question.digitSeconds = read.digitMs.value * kMilli;
    question.rating = {read.steady.value * kMilli, read.peak.value * kMilli, read.ratingDuty.value * kPercent,
                       read.widthMs.value * kMilli};
    question.segmentPart = kDriveParts.at(read.segmentPart);
    question.commonPart = kDriveParts.at(read.commonPart);
    question.own = {read.ownLimit.value * kMilli, read.ownDrop.value};
    return question;
}

// Only the inputs of the way the LED is driven; a pin of the user's own
// asks for its figures wherever it drives.
void WriteInputs(PageJson &page, const PulsedInputs &read, const PulsedQuestion &question)
{
    const DriveMode mode = question.mode;
    const bool multiplexed = mode == DriveMode::Multiplexed;
    const bool scanned = multiplexed || mode == DriveMode::Charlieplexed;
    const bool ownPin = question.segmentPart == DrivePart::OwnPin ||
                        (multiplexed && question.commonPart == DrivePart::OwnPin);
    page.List("pmode", ModeChoices(), ModeChoices().at(read.mode).key);
    page.Number(kBrightness.key, read.brightness);
    if (mode == DriveMode::Pwm) {
        page.Number(kPwmDuty.key, read.pwmDuty);
        page.Number(kPwmHertz.key, read.pwmHertz);
    }
    if (multiplexed) {
        page.Number(kDigits.key, read.digits);
        page.Number(kSegments.key, read.segments);
    }
    if (mode == DriveMode::Charlieplexed) {
        page.Number(kPins.key, read.pins);
    }
    if (scanned) {
        page.Number(kDigitTime.key, read.digitMs);
    }
    page.List("part", PartChoices(), PartChoices().at(read.segmentPart).key);
    if (multiplexed) {
        page.List("common", PartChoices(), PartChoices().at(read.commonPart).key);
    }
    if (ownPin) {
        page.Number(kOwnLimit.key, read.ownLimit);
        page.Number(kOwnDrop.key, read.ownDrop);
    }
    page.Number(kSteady.key, read.steady);
    page.Number(kPeak.key, read.peak);
    page.Number(kRatingDuty.key, read.ratingDuty);
    page.Number(kWidth.key, read.widthMs);
}

// A figure stands only where the report has a text for it, as the
// desktop's rows do.
void WriteReport(PageJson &page, const PulsedReport &report)
{
    page.Note("problem", "message", report.problem);
    page.Note("currentQuestion", "hint", report.currentQuestion);
    page.BeginGroup("figures", report.problem.empty() ? "Figures" : "");
    page.Note("verdict", "result", report.verdict, true);
    for (const FigureName &figure : kFigures) {
        const std::string &text = report.*figure.text;
        if (!text.empty()) {
            page.Figure(figure.id, figure.caption, text);
        }
    }
    page.EndGroup();
}

} // namespace

Json ShowPulsed(const WebInputs &inputs, WebCircuit &circuit)
{
    const PulsedInputs read = ReadInputs(inputs, circuit);
    const PulsedQuestion question = PulsedQuestionOf(read, circuit);
    const PulsedReport report = ReportPulsed(question);

    PageJson page("pulsed", "Pulsed");
    WriteInputs(page, read, question);
    WriteReport(page, report);
    if (PageSeen(inputs, "pulsed")) {
        page.Summary(PulsedSummary(question, report));
    }
    return page.Take();
}

} // namespace ledcalc::web
