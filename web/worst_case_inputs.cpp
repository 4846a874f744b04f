// The worst-case page's lists and boxes: a choice other than the user's own
// fills its range, and a driving part the other drop, as the desktop's
// lists fill their boxes.
#include "web/worst_case_inputs.h"

#include <algorithm>
#include <cmath>

#include "advice/led_forward_voltages.h"
#include "advice/led_model.h"
#include "advice/unit_text.h"
#include "advice/worst_case_text.h"
#include "web/drive_part_keys.h"

namespace ledcalc::web {
namespace {

constexpr NumberBox kVoltsBox{0, 100000, 6};
constexpr NumberBox kMilliampsBox{0, 100000, 4};
constexpr NumberBox kAmbientBox{kLowestAmbientCelsius, kHighestAmbientCelsius, 1};
constexpr double kRoomCelsius = 25;

struct Volts {
    double low = 0;
    double high = 0;
};

// LEDs of one type round the typed voltage, none below 0, to the boxes'
// decimals.
Volts TypicalSpread(double ledVolts)
{
    const auto boxed = [](double volts) { return std::round(volts * 1e6) / 1e6; };
    return {std::max(0.0, boxed(ledVolts - kTypicalLedSpreadVolts)),
            boxed(ledVolts + kTypicalLedSpreadVolts)};
}

std::string AsTypedText(const std::string &name, const std::optional<Volts> &range)
{
    if (!range) {
        return name + " (calculate first)";
    }
    return range->low == range->high ? name + " (" + InputText(range->low) + " V)"
                                     : RangeChoiceText(name, range->low, range->high);
}

// The range a choice stands for; none for the user's own, or for the typed
// value before there is one, which keep the boxes.
std::optional<Volts> SupplyRange(const std::string &key, const std::optional<WorstCaseQuestion::Typed> &typed)
{
    if (key == "typed") {
        return typed ? std::optional(Volts{typed->supplyVolts, typed->supplyVolts}) : std::nullopt;
    }
    for (const SupplyPreset &preset : kSupplyPresets) {
        if (key == KeyOf(preset.name)) {
            return Volts{preset.lowVolts, preset.highVolts};
        }
    }
    return std::nullopt;
}

std::optional<Volts> LedRange(const std::string &key, const std::optional<WorstCaseQuestion::Typed> &typed)
{
    if (key == "typed" || key == "spread") {
        if (!typed) {
            return std::nullopt;
        }
        return key == "typed" ? Volts{typed->ledVolts, typed->ledVolts} : TypicalSpread(typed->ledVolts);
    }
    for (const ForwardVoltageRange &colour : kTypicalForwardVoltages) {
        if (key == KeyOf(colour.colour)) {
            return Volts{colour.lowVolts, colour.highVolts};
        }
    }
    return std::nullopt;
}

double TypedAmps(const WebCircuit &circuit)
{
    return circuit.typed ? circuit.typed->amps : 0;
}

// A pin of the user's own is the typed drop.
std::optional<DrivePart> DrivingPartOf(const std::string &key)
{
    const std::optional<DrivePart> part = DrivePartOfKey(key);
    return part == DrivePart::OwnPin ? std::nullopt : part;
}

// The box shows a driving part's typical drop at the typed current, or
// what was typed in it.
BoxValue ReadOtherDrop(const WebInputs &inputs, const std::optional<DrivePart> &part,
                       const std::optional<WorstCaseQuestion::Typed> &typed)
{
    if (!part) {
        return inputs.Number("drop", kVoltsBox, 0);
    }
    const double typical = DropAt(FiguresOf(*part), typed ? typed->amps : 0, false);
    return {BoxRounded(typical, kVoltsBox.decimals), BoxText(typical, kVoltsBox.decimals), ""};
}

bool Listed(const std::vector<Choice> &choices, const std::string &key)
{
    return std::any_of(choices.begin(), choices.end(), [&key](const Choice &c) { return c.key == key; });
}

// The boxes show the choice's range, or what was typed in them.
Range ReadRange(const WebInputs &inputs, const std::string &prefix, const std::optional<Volts> &range)
{
    if (range) {
        return {{BoxRounded(range->low, kVoltsBox.decimals), BoxText(range->low, kVoltsBox.decimals), ""},
                {BoxRounded(range->high, kVoltsBox.decimals), BoxText(range->high, kVoltsBox.decimals), ""}};
    }
    return {inputs.Number(prefix + "lo", kVoltsBox, 0), inputs.Number(prefix + "hi", kVoltsBox, 0)};
}

} // namespace

std::string KeyOf(std::string_view name)
{
    std::string key;
    for (const char c : name) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (alnum || (c >= 'A' && c <= 'Z')) {
            key += alnum ? c : static_cast<char>(c - 'A' + 'a');
        } else if (!key.empty() && key.back() != '-') {
            key += '-';
        }
    }
    return key;
}

std::vector<Choice> SupplyChoices(const std::optional<WorstCaseQuestion::Typed> &typed)
{
    std::vector<Choice> choices{{"typed", AsTypedText("As typed", SupplyRange("typed", typed))}};
    for (const SupplyPreset &preset : kSupplyPresets) {
        choices.push_back(
            {KeyOf(preset.name), RangeChoiceText(preset.name, preset.lowVolts, preset.highVolts)});
    }
    choices.push_back({"custom", "Custom"});
    return choices;
}

std::vector<Choice> LedChoices(const std::optional<WorstCaseQuestion::Typed> &typed)
{
    std::vector<Choice> choices{{"typed", AsTypedText("As typed", LedRange("typed", typed))},
                                {"spread", AsTypedText("Typical spread", LedRange("spread", typed))}};
    for (const ForwardVoltageRange &colour : kTypicalForwardVoltages) {
        choices.push_back(
            {KeyOf(colour.colour), RangeChoiceText(colour.colour, colour.lowVolts, colour.highVolts)});
    }
    choices.push_back({"custom", "Custom"});
    return choices;
}

const std::vector<Choice> &DrivenByChoices()
{
    static const std::vector<Choice> choices = [] {
        std::vector<Choice> made{{"typed", "Typed drop"}};
        for (const DrivePart part : kDriveParts) {
            if (part != DrivePart::OwnPin) {
                made.push_back({std::string(DrivePartKey(part)), std::string(FiguresOf(part).name)});
            }
        }
        return made;
    }();
    return choices;
}

std::string DrivingDropLine(const WorstCaseInputs &read, const WebCircuit &circuit)
{
    if (!read.drivingPart) {
        return {};
    }
    const DrivePartFigures &figures = FiguresOf(*read.drivingPart);
    return DrivingDropText(read.otherDrop.value, DropAt(figures, TypedAmps(circuit), true),
                           TypedAmps(circuit), figures.source);
}

WorstCaseInputs ReadWorstCaseInputs(const WebInputs &inputs,
                                    const std::optional<WorstCaseQuestion::Typed> &typed)
{
    WorstCaseInputs read;
    read.supplyKey = inputs.Text("supply");
    if (!Listed(SupplyChoices(typed), read.supplyKey)) {
        read.supplyKey = "typed";
    }
    read.ledKey = inputs.Text("led");
    if (!Listed(LedChoices(typed), read.ledKey)) {
        read.ledKey = "spread";
    }
    read.supply = ReadRange(inputs, "s", SupplyRange(read.supplyKey, typed));
    read.led = ReadRange(inputs, "l", LedRange(read.ledKey, typed));
    read.drivingPart = DrivingPartOf(inputs.Text("by"));
    read.drivenKey = read.drivingPart ? inputs.Text("by") : "typed";
    read.otherDrop = ReadOtherDrop(inputs, read.drivingPart, typed);
    read.limitMilliamps = inputs.Number("limit", kMilliampsBox, 0);
    read.ambient = inputs.Number("ambient", kAmbientBox, kRoomCelsius);
    for (const SupplyPreset &preset : kSupplyPresets) {
        if (read.supplyKey == KeyOf(preset.name)) {
            read.cells = CellsOfPreset(preset.supply);
        }
    }
    return read;
}

WorstCaseQuestion QuestionOf(const WorstCaseInputs &read, const WebCircuit &circuit)
{
    const LedCurve curve =
        circuit.typed ? TypicalCurve(circuit.typed->ledVolts, circuit.typed->amps) : LedCurve{};
    WorstCaseQuestion question{{read.supply.low.value, read.supply.high.value, read.led.low.value,
                                read.led.high.value, read.otherDrop.value, curve},
                               read.limitMilliamps.value / 1000,
                               read.ambient.value,
                               circuit.typed,
                               circuit.lowestShare};
    // A driving part's drop varies from part to part, not with the supply:
    // its most at the lowest corner, the typical in the box at the highest.
    if (read.drivingPart) {
        question.spread.otherDropLowVolts = DropAt(FiguresOf(*read.drivingPart), TypedAmps(circuit), true);
    }
    // Cells bring their own resistance into the loop: the most when spent.
    if (read.cells) {
        question.spread.sourceLowOhms = SpentOhms(*read.cells);
        question.spread.sourceHighOhms = FreshOhms(*read.cells);
    }
    return question;
}

WorstCaseQuestion DefaultQuestionOf(const WebCircuit &circuit)
{
    const WorstCaseQuestion::Typed typed = circuit.typed.value_or(WorstCaseQuestion::Typed{});
    const Volts led = TypicalSpread(typed.ledVolts);
    const int d = kVoltsBox.decimals;
    const LedCurve curve = circuit.typed ? TypicalCurve(typed.ledVolts, typed.amps) : LedCurve{};
    return {{BoxRounded(typed.supplyVolts, d), BoxRounded(typed.supplyVolts, d), BoxRounded(led.low, d),
             BoxRounded(led.high, d), 0, curve},
            0,
            kRoomCelsius,
            circuit.typed,
            circuit.lowestShare};
}

} // namespace ledcalc::web
