// The words a screen reader should say for a figure the window shows with
// unit symbols: "220 Ω" is spoken "220 ohms", "13.2 mA" "13.2 milliamperes".
// Speech synthesisers read "Ω" as "omega" and "mA" letter by letter.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace ledcalc {

// The text with each unit symbol after a number, "±", "×" and "%" written
// out as words and a range's "-" as "to"; everything else is left as it stands.
// A lone "-", the panel's mark for no figure, is spoken "none".
std::string SpokenText(std::string_view shown);

// A figure as the window shows it and as a screen reader should say it.
struct SpokenFigure {
    std::string shown;
    std::string spoken;
    bool operator==(const SpokenFigure &) const = default;
};

inline SpokenFigure Speakable(std::string shown)
{
    std::string spoken = SpokenText(shown);
    return {std::move(shown), std::move(spoken)};
}

} // namespace ledcalc
