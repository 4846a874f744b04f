// Numbers written to a precision, with "." whatever the process locale:
// snprintf rounds exactly, and its point, whichever the locale writes, is
// put back as ".". std::to_chars to a precision would do the same, but its
// tables would be most of the WebAssembly build of the advice.
#pragma once

#include <string>

namespace ledcalc {

// "1.23e+04", "-9.99e-05": one digit, the point, digits more digits, the
// exponent with its sign and at least two digits, as printf's %e.
std::string ScientificDigits(double value, int digits);

// "12.30", "-0.5": decimals digits after the point, none and no point for 0.
std::string FixedDigits(double value, int decimals);

// The shortest digits that read back as the value, in plain notation:
// "2.1", "0.000015", "120"; from 2^53 on, where doubles are whole and
// apart, the whole number the double is, digit for digit.
std::string ShortestFixed(double value);

} // namespace ledcalc
