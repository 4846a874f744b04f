// Digits to a precision and the shortest plain digits are the ones
// std::to_chars writes, with "." under any locale (the comma-decimal run
// of these tests would show a "," that slipped through).
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "advice/printed_number.h"

namespace ledcalc {
namespace {

constexpr std::array kValues{0.0,
                             -0.0,
                             2.1,
                             0.015,
                             -193.25,
                             0.000015,
                             123456789.0,
                             0x1p53,
                             0x1p53 - 1,
                             1e23,
                             -1e300,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             0.125,
                             2.675,
                             999.5};

std::string ToChars(double value, std::chars_format format, int precision = -1)
{
    std::array<char, 400> buffer{};
    const auto result =
        precision < 0 ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format)
                      : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    return {buffer.data(), result.ptr};
}

// printf's exponent has at least two digits, to_chars' too.
TEST(PrintedNumber, ScientificDigitsAreToCharsDigits)
{
    for (const double value : kValues) {
        for (const int digits : {0, 2, 6, 14}) {
            EXPECT_EQ(ScientificDigits(value, digits), ToChars(value, std::chars_format::scientific, digits))
                << value << " to " << digits;
        }
    }
}

TEST(PrintedNumber, FixedDigitsAreToCharsDigits)
{
    for (const double value : kValues) {
        for (const int decimals : {0, 1, 3, 6}) {
            EXPECT_EQ(FixedDigits(value, decimals), ToChars(value, std::chars_format::fixed, decimals))
                << value << " to " << decimals;
        }
    }
}

TEST(PrintedNumber, ShortestFixedIsToCharsShortestFixed)
{
    for (const double value : kValues) {
        EXPECT_EQ(ShortestFixed(value), ToChars(value, std::chars_format::fixed)) << value;
    }
    EXPECT_EQ(ShortestFixed(1e23), "99999999999999991611392");
    EXPECT_EQ(ShortestFixed(0.000015), "0.000015");
}

} // namespace
} // namespace ledcalc
