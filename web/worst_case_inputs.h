// The worst-case page's inputs as the desktop's page reads them: a supply
// and an LED range each from a list (the typed value, a preset, a colour,
// or the user's own), the other drop (typed, or a driving part's), the
// current limit and the ambient temperature, and the battery's capacity
// where the supply is cells.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "advice/cells/cells.h"
#include "advice/pulsed/drive_parts.h"
#include "web/web_page.h"

namespace ledcalc::web {

struct Range {
    BoxValue low;
    BoxValue high;
};

struct WorstCaseInputs {
    std::string supplyKey; // "typed", a preset's key, "custom"
    std::string ledKey;    // "typed", "spread", a colour's key, "custom"
    Range supply;
    Range led;
    std::string drivenKey; // "typed", a driving part's key
    std::optional<DrivePart> drivingPart;
    BoxValue otherDrop;      // a driving part's typical drop at the typed current
    BoxValue limitMilliamps; // 0: none
    BoxValue ambient;
    std::optional<CellPreset> cells;
};

// "usb-port", "red": a list entry's name as a key for the address.
std::string KeyOf(std::string_view name);

std::vector<Choice> SupplyChoices(const std::optional<WorstCaseQuestion::Typed> &typed);
std::vector<Choice> LedChoices(const std::optional<WorstCaseQuestion::Typed> &typed);
// The typed drop, then every part but a pin of the user's own, which is the typed drop.
const std::vector<Choice> &DrivenByChoices();

// "The driving part's drop: ...", empty where the drop is typed.
std::string DrivingDropLine(const WorstCaseInputs &read, const WebCircuit &circuit);

WorstCaseInputs ReadWorstCaseInputs(const WebInputs &inputs,
                                    const std::optional<WorstCaseQuestion::Typed> &typed);

// The question the inputs ask, with the cells' resistance where the supply is cells.
WorstCaseQuestion QuestionOf(const WorstCaseInputs &read, const WebCircuit &circuit);

// The question an untouched page asks for the typed values.
WorstCaseQuestion DefaultQuestionOf(const WebCircuit &circuit);

} // namespace ledcalc::web
