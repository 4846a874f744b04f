// Prompts answered from the fields, and corrections noted as faults.
#include "web/typed_services.h"

#include <cstdlib>

namespace ledcalc::web {
namespace {

// The chain's prompts are told apart by their titles.
std::optional<Field> FieldTitled(const std::string &title)
{
    if (title == "Source Voltage") {
        return Field::SourceVoltage;
    }
    if (title == "Load Voltage") {
        return Field::LoadVoltage;
    }
    if (title == "Current") {
        return Field::Current;
    }
    return std::nullopt;
}

// A clean value the chain accepts, asked after a fault so that it goes on.
constexpr const char *kStandIn = "1";

// The message's first line, without the question that offers to correct it.
std::string FirstLine(const std::string &text)
{
    return text.substr(0, text.find('\r'));
}

} // namespace

std::string TypedServices::AskValue(const std::string & /*prompt*/, const std::string &title,
                                    const std::string & /*defaultText*/)
{
    lastAsked_ = FieldTitled(title);
    if (!lastAsked_) {
        return kStandIn;
    }
    const auto field = static_cast<std::size_t>(*lastAsked_);
    // Asked again: the chain found the typed text faulty.
    if (asked_.at(field)) {
        return kStandIn;
    }
    asked_.at(field) = true;
    return typed_.at(field);
}

int TypedServices::ShowMessage(const std::string &text, int /*style*/, const std::string & /*title*/,
                               const std::optional<HelpTopic> & /*help*/)
{
    if (lastAsked_) {
        std::string &fault = faults_.at(static_cast<std::size_t>(*lastAsked_));
        if (fault.empty()) {
            fault = FirstLine(text);
        }
        // The current is asked again by its step itself, not only after a
        // faulty text: it is asked afresh from the stand-in.
        asked_.at(static_cast<std::size_t>(*lastAsked_)) = true;
    }
    return IDYES;
}

void TypedServices::EndProgram()
{
    std::abort();
}

std::string TypedServices::BoxText(ValueBox box) const
{
    return boxes_.at(static_cast<std::size_t>(box));
}

void TypedServices::SetBoxText(ValueBox box, const std::string &text)
{
    boxes_.at(static_cast<std::size_t>(box)) = text;
}

} // namespace ledcalc::web
