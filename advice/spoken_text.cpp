// Unit symbols to words for screen readers.
#include "advice/spoken_text.h"

#include <array>
#include <cctype>
#include <utility>

namespace ledcalc {
namespace {

// Each symbol is matched as a whole word after a number, the longest that
// fits, so "mA" never reads as "m" and "A".
constexpr std::array<std::pair<std::string_view, std::string_view>, 25> kUnitWords{{
    {"\u03A9", "ohms"},
    {"k\u03A9", "kilohms"},
    {"M\u03A9", "megohms"},
    {"G\u03A9", "gigohms"},
    {"A", "amperes"},
    {"mA", "milliamperes"},
    {"\u00B5A", "microamperes"},
    {"nA", "nanoamperes"},
    {"W", "watts"},
    {"mW", "milliwatts"},
    {"\u00B5W", "microwatts"},
    {"V", "volts"},
    {"%", "percent"},
    {"\u00B0C", "degrees Celsius"},
    {"mAh", "milliampere-hours"},
    {"h", "hours"},
    {"K/W", "kelvins per watt"},
    {"m\u03A9", "milliohms"},
    {"s", "seconds"},
    {"ms", "milliseconds"},
    {"\u00B5s", "microseconds"},
    {"ns", "nanoseconds"},
    {"Hz", "hertz"},
    {"kHz", "kilohertz"},
    {"MHz", "megahertz"},
}};

bool IsWordEnd(std::string_view text, std::size_t at)
{
    if (at >= text.size()) {
        return true;
    }
    const auto next = static_cast<unsigned char>(text[at]);
    return std::isspace(next) != 0 || next == ',' || next == ')' || next == ';' || next == '.' || next == ':';
}

// The unit word that starts at this place of the text and ends a word,
// with the length of its symbol; none if there is none.
std::pair<std::string_view, std::size_t> UnitAt(std::string_view text, std::size_t at)
{
    std::pair<std::string_view, std::size_t> found{};
    for (const auto &[symbol, word] : kUnitWords) {
        if (text.substr(at, symbol.size()) == symbol && IsWordEnd(text, at + symbol.size()) &&
            symbol.size() > found.second) {
            found = {word, symbol.size()};
        }
    }
    return found;
}

} // namespace

std::string SpokenText(std::string_view shown)
{
    if (shown == "-") {
        return "none";
    }
    constexpr std::string_view kPlusMinus = "\u00B1";
    constexpr std::string_view kTimes = "\u00D7";
    constexpr std::string_view kMinus = "\u2212";
    constexpr std::string_view kDividedBy = "\u00F7";
    std::string spoken;
    spoken.reserve(shown.size() + 16);
    std::size_t at = 0;
    while (at < shown.size()) {
        if (shown.substr(at, kPlusMinus.size()) == kPlusMinus) {
            spoken += "plus or minus ";
            at += kPlusMinus.size();
            continue;
        }
        if (shown.substr(at, kTimes.size()) == kTimes) {
            spoken += "times";
            at += kTimes.size();
            continue;
        }
        if (shown.substr(at, kMinus.size()) == kMinus) {
            spoken += "minus";
            at += kMinus.size();
            continue;
        }
        if (shown.substr(at, kDividedBy.size()) == kDividedBy) {
            spoken += "divided by";
            at += kDividedBy.size();
            continue;
        }
        // A range, "14.6-14.9", is spoken "14.6 to 14.9", not "minus".
        const bool betweenDigits = shown[at] == '-' && at > 0 && at + 1 < shown.size() &&
                                   std::isdigit(static_cast<unsigned char>(shown[at - 1])) != 0 &&
                                   std::isdigit(static_cast<unsigned char>(shown[at + 1])) != 0;
        if (betweenDigits) {
            spoken += " to ";
            ++at;
            continue;
        }
        // A unit stands after a number and a blank: "13.2 mA", "42 %".
        const bool afterNumber =
            at >= 2 && shown[at - 1] == ' ' && std::isdigit(static_cast<unsigned char>(shown[at - 2])) != 0;
        if (afterNumber) {
            if (const auto [word, length] = UnitAt(shown, at); length > 0) {
                spoken += word;
                at += length;
                continue;
            }
        }
        spoken += shown[at];
        ++at;
    }
    return spoken;
}

} // namespace ledcalc
