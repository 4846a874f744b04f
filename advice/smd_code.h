// The codes printed on chip resistors, for the recommended part: three
// digits for E12 and E24, four digits for E48 and E96, and the EIA-96 code.
#pragma once

#include <optional>
#include <string>

#include "advice/standard_parts.h"

namespace ledcalc {

// The significant digits, then the count of zeros that follow, with "R"
// standing for the decimal point below the digits' own size: "221" for
// 220 ohms, "4R7" for 4.7, "105" for 1 M (E12, E24); "1960" for 196,
// "4R75" for 4.75, "1004" for 1 M (E48, E96).
std::string DigitCode(double standardOhms, ESeries series);

// Two digits for the value's place in the E96 list, then a letter for the
// multiplier (Y 0.01, X 0.1, A 1, B 10 ... F 100k): "29A" for 196 ohms,
// "34X" for 22.1, "01Y" for 1.00. None for a value that is not in E96 (every
// E48 value is).
std::optional<std::string> Eia96Code(double standardOhms);

} // namespace ledcalc
