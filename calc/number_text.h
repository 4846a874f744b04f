// Conversions between numbers and the texts the calculation shows and reads
// back. Every result the user sees passes through these, so they are exact:
// correctly rounded both ways and blind to the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace ledcalc {

// The number at the start of a text: an optional sign, digits with at most
// one ".", and an optional exponent (E or D, either case). Blanks, tabs and
// line feeds are skipped wherever they stand; reading stops at the first
// character that does not fit. A text with no number at its start gives 0.
// A number too large for a double gives an infinity of its sign; one too
// small gives zero.
double ReadNumber(std::string_view text);

// The shortest decimal that reads back as the value, within 7 significant
// digits; a value that needs more is rounded to 7. "2.1" for the single
// nearest 2.1, "0.0435", "193", "1.234568E+07", "0" for zero of either sign.
std::string SingleText(float value);

// As SingleText, to 15 significant digits.
std::string DoubleText(double value);

// The value rounded to a whole number, halves away from zero, in plain digits.
std::string WholeText(float value);

// Narrows a double to the nearest single. A value beyond the single range
// becomes an infinity of its sign instead of undefined behaviour.
float ToSingle(double value);

} // namespace ledcalc
