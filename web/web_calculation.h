// The calculation from the page's three fields, through the same chain the
// desktop runs: the six value boxes' texts where every field is clean, and
// each field's fault in words otherwise.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "web/typed_services.h"
#include "web/web_inputs.h"

namespace ledcalc::web {

// The six value boxes' texts once the results are written.
struct Calculation {
    std::string sourceVolts;
    std::string ledVolts;
    std::string dropVolts;
    std::string currentAmps;
    std::string ohms;
    std::string watts;
};

struct CalculationResult {
    std::array<std::string, kFieldCount> typed; // as the chain was given them, the comma a point
    std::array<std::string, kFieldCount> faults;
    std::optional<Calculation> calculation; // none while a field is empty or faulty
};

// The query's keys of the three fields, in the chain's order.
constexpr std::array<const char *, kFieldCount> kFieldKeys{"v", "vf", "i"};

CalculationResult Calculate(const WebInputs &inputs);

} // namespace ledcalc::web
