// The printed digits, with the locale's point, one character or several,
// replaced by ".".
#include "advice/printed_number.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace ledcalc {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The text with whatever stands between the whole digits and the
// fraction written as ".".
std::string WithPoint(const char *printed)
{
    std::string text;
    bool inPoint = false;
    for (const char *c = printed; *c != '\0'; ++c) {
        const bool part = IsDigit(*c) || *c == '-' || *c == '+' || *c == 'e' || *c == 'i' || *c == 'n' ||
                          *c == 'f' || *c == 'a';
        if (part) {
            if (inPoint) {
                text += '.';
                inPoint = false;
            }
            text += *c;
        } else {
            inPoint = true;
        }
    }
    return text;
}

} // namespace

std::string ScientificDigits(double value, int digits)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*e", digits, value);
    return WithPoint(buffer.data());
}

std::string FixedDigits(double value, int decimals)
{
    std::array<char, 400> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    return WithPoint(buffer.data());
}

std::string ShortestFixed(double value)
{
    constexpr double kWholeFrom = 0x1p53;
    if (std::abs(value) >= kWholeFrom) {
        return FixedDigits(value, 0);
    }
    std::array<char, 64> buffer{};
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t mark = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, mark)) {
        if (IsDigit(c)) {
            digits += c;
        }
    }
    const int exponent = std::atoi(std::string(text.substr(mark + 1)).c_str());
    std::string plain = std::signbit(value) ? "-" : "";
    if (exponent < 0) {
        plain += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else if (static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
        plain += digits + std::string(static_cast<std::size_t>(exponent) + 1 - digits.size(), '0');
    } else {
        const auto whole = static_cast<std::size_t>(exponent) + 1;
        plain += digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return plain;
}

} // namespace ledcalc
