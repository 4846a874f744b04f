// Driver words, written with the same unit helpers and bounds as the
// worst case, so that a verdict here reads like the one there.
#include "advice/drivers/driver_words.h"

#include <cctype>
#include <string_view>

#include "advice/drivers/driver_report.h"
#include "advice/parts_text.h"
#include "advice/unit_text.h"

namespace ledcalc::drivers {

std::string WithArticle(const std::string &name)
{
    std::string lower = name;
    lower.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(lower.front())));
    const bool vowel = std::string_view("aeiou").find(lower.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + lower;
}

std::string SetPart(const DriverDesign &design, ESeries series)
{
    if (design.kind == DriverKind::Resistor && design.setOhms == 0) {
        return "none, the LED straight on the source";
    }
    std::string part = PartText(design.setOhms, series);
    switch (design.kind) {
    case DriverKind::Resistor:
        return part;
    case DriverKind::TwoTerminal:
        return AmpsText(design.setAmps);
    case DriverKind::Adjustable:
        return part + " set resistor";
    case DriverKind::Transistors:
        return part + " sense resistor";
    case DriverKind::LinearDriver:
    case DriverKind::LowVoltageSink:
    case DriverKind::Switching:
        break;
    }
    return "set to " + AmpsText(design.setAmps);
}

std::string Title(const DriverDesign &design, ESeries series)
{
    const std::string name = DesignName(design);
    return design.refusal == DriverRefusal::None ? name + ", " + SetPart(design, series) : name;
}

} // namespace ledcalc::drivers
