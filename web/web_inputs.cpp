// Decoding the query and reading the number boxes.
#include "web/web_inputs.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "calc/number_text.h"

namespace ledcalc::web {
namespace {

int HexDigit(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// "%2C" and "+" as a form writes them; a stray "%" stands for itself.
std::string Decoded(std::string_view text)
{
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Digits, one point, an optional sign and exponent, blanks round them.
bool IsNumberText(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return false;
    }
    const auto last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
    std::size_t pos = text[0] == '-' || text[0] == '+' ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c >= '0' && c <= '9') {
            digits = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digits;
}

std::string RangeFault(const NumberBox &box)
{
    return "Type a number from " + BoxText(box.lowest, box.decimals) + " to " +
           BoxText(box.highest, box.decimals);
}

} // namespace

std::string WithDecimalPoint(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

std::string BoxText(double value, int decimals)
{
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*f", decimals, value);
    std::string text = buffer.data();
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

double BoxRounded(double value, int decimals)
{
    return ReadNumber(BoxText(value, decimals));
}

WebInputs::WebInputs(std::string_view query)
{
    while (!query.empty()) {
        const std::size_t end = std::min(query.find('&'), query.size());
        const std::string_view pair = query.substr(0, end);
        const std::size_t equals = pair.find('=');
        if (equals != std::string_view::npos) {
            values_[Decoded(pair.substr(0, equals))] = Decoded(pair.substr(equals + 1));
        }
        query.remove_prefix(std::min(end + 1, query.size()));
    }
}

std::string WebInputs::Text(const std::string &key) const
{
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

bool WebInputs::Has(const std::string &key) const
{
    return values_.find(key) != values_.end();
}

BoxValue WebInputs::Number(const std::string &key, const NumberBox &box, double fallback) const
{
    const std::string text = WithDecimalPoint(Text(key));
    BoxValue read;
    double value = fallback;
    if (text.find_first_not_of(' ') != std::string::npos) {
        if (IsNumberText(text)) {
            value = ReadNumber(text);
            if (value < box.lowest || value > box.highest) {
                read.fault = RangeFault(box);
            }
        } else {
            read.fault = RangeFault(box);
        }
    }
    read.value = BoxRounded(std::clamp(value, box.lowest, box.highest), box.decimals);
    read.shown = BoxText(read.value, box.decimals);
    return read;
}

} // namespace ledcalc::web
