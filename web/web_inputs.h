// A page's inputs as the browser sends them: the text of the address's
// query ("v=5&vf=2.1&i=0.015&series=E24"), decoded, with each number box
// read the way the desktop's boxes read theirs. The same text restores the
// page from a shared link.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ledcalc::web {

// A number box: its range and decimals, as the desktop's box has them.
struct NumberBox {
    double lowest = 0;
    double highest = 0;
    int decimals = 0;
};

// A number read from a box: the value the page works with, the text the box
// shows for it, and a fault in words where the typed text was no number or
// lay outside the range; none where the box was left empty.
struct BoxValue {
    double value = 0;
    std::string shown;
    std::string fault;
};

class WebInputs {
public:
    explicit WebInputs(std::string_view query);

    // The decoded text of a key, empty where the query has none.
    [[nodiscard]] std::string Text(const std::string &key) const;
    [[nodiscard]] bool Has(const std::string &key) const;

    // The typed number rounded to the box's decimals and kept within its
    // range, as a spin box keeps it; fallback where the box is empty or
    // the text is no number.
    [[nodiscard]] BoxValue Number(const std::string &key, const NumberBox &box, double fallback) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

// A comma typed as the decimal point becomes the point.
std::string WithDecimalPoint(std::string text);

// The value as a box with these decimals shows it: fixed, trailing zeros
// trimmed, "0" for minus zero.
std::string BoxText(double value, int decimals);

// The value rounded to the box's decimals, as its text reads back.
double BoxRounded(double value, int decimals);

} // namespace ledcalc::web
