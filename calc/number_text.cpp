// Number text conversions built on std::to_chars for the shortest digits,
// which always writes "." and never consults the process locale; on
// snprintf for digits to a precision, read back as digits alone, so that
// whatever point the locale writes is passed over; and on std::strtod
// handed a text without a point (digits and a power of ten), which no
// locale reads otherwise. Both C functions round exactly. Neither a
// floating-point std::from_chars, which not every standard library has
// (libc++ for WebAssembly has none), nor std::to_chars to a precision,
// whose tables would be most of the WebAssembly core, is needed.
#include "calc/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace ledcalc {
namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Walks a text for ReadNumber, passing over the blanks, tabs and line feeds
// that may stand anywhere in it.
class NumberCursor {
public:
    explicit NumberCursor(std::string_view text) : text_(text) { SkipBlanks(); }

    [[nodiscard]] bool AtEnd() const { return pos_ >= text_.size(); }
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
    [[nodiscard]] std::size_t Position() const { return pos_; }

    void Advance()
    {
        ++pos_;
        SkipBlanks();
    }

    void Rewind(std::size_t pos) { pos_ = pos; }

private:
    void SkipBlanks()
    {
        while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n')) {
            ++pos_;
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
};

// The number's decimal magnitude, clamped well inside int64 range: only its
// sign matters, to tell an overflow from an underflow.
constexpr std::int64_t kMagnitudeLimit = 1'000'000'000'000;

std::int64_t ClampedAdd(std::int64_t a, std::int64_t b)
{
    const std::int64_t sum = a + b;
    return sum > kMagnitudeLimit ? kMagnitudeLimit : sum < -kMagnitudeLimit ? -kMagnitudeLimit : sum;
}

// A decimal's significant digits, without trailing zeros, and the decimal
// exponent of the first digit.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// Parses the scientific text std::to_chars or snprintf wrote into digits
// and exponent; whatever stands between the digits is the point.
Decimal ParseScientific(std::string_view text)
{
    Decimal decimal;
    std::size_t pos = 0;
    if (text[pos] == '-') {
        decimal.negative = true;
        ++pos;
    }
    for (; pos < text.size() && text[pos] != 'e'; ++pos) {
        if (IsDigit(text[pos])) {
            decimal.digits += text[pos];
        }
    }
    const std::size_t exponentStart = pos + 1 + (text[pos + 1] == '+' ? 1 : 0);
    std::from_chars(text.data() + exponentStart, text.data() + text.size(), decimal.exponent);
    while (decimal.digits.size() > 1 && decimal.digits.back() == '0') {
        decimal.digits.pop_back();
    }
    return decimal;
}

// The shortest decimal that reads back as the value, when it has at most
// maxDigits significant digits; otherwise the value rounded to maxDigits.
// Rounding alone is not enough: the single nearest 9.90358E+27 rounds to
// 9.903581E+27 at 7 digits, though 9.90358E+27 reads back as that single.
template <typename Float> Decimal ShortestDecimal(Float value, int maxDigits)
{
    std::array<char, 64> buffer{};
    char *const first = buffer.data();
    char *const last = first + buffer.size();
    auto result = std::to_chars(first, last, value, std::chars_format::scientific);
    Decimal decimal = ParseScientific({first, static_cast<std::size_t>(result.ptr - first)});
    if (static_cast<int>(decimal.digits.size()) > maxDigits) {
        // A float widens to a double exactly, so the rounding is the float's.
        const int length =
            std::snprintf(first, buffer.size(), "%.*e", maxDigits - 1, static_cast<double>(value));
        decimal = ParseScientific({first, static_cast<std::size_t>(length)});
    }
    return decimal;
}

// Writes a value in plain digits, or in exponent form (mantissa, E,
// sign, at least two exponent digits) where plain digits would run long.
template <typename Float> std::string NumberText(Float value, int significantDigits)
{
    if (value == 0) {
        return "0";
    }
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    }
    const Decimal d = ShortestDecimal(value, significantDigits);
    const int digitCount = static_cast<int>(d.digits.size());
    std::string text = d.negative ? "-" : "";

    if (d.exponent < -4 || d.exponent >= significantDigits) {
        text += d.digits.front();
        if (digitCount > 1) {
            text += '.';
            text.append(d.digits, 1);
        }
        const int magnitude = std::abs(d.exponent);
        text += d.exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    } else if (d.exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += d.digits;
    } else {
        const int wholeDigits = d.exponent + 1;
        if (digitCount <= wholeDigits) {
            text += d.digits;
            text.append(static_cast<std::size_t>(wholeDigits - digitCount), '0');
        } else {
            text.append(d.digits, 0, static_cast<std::size_t>(wholeDigits));
            text += '.';
            text.append(d.digits, static_cast<std::size_t>(wholeDigits));
        }
    }
    return text;
}

// What ReadNumber has read so far: the number's digits with the blanks and
// the point taken out, how many of them stood after the point, the
// exponent, and where its first significant digit stands relative to the
// point.
struct ReadDigits {
    std::string digits;
    std::int64_t fractionDigits = 0;
    std::int64_t exponent = 0;
    std::int64_t magnitude = 0;
    bool significant = false;
};

// The digits before and after the point; false where there are none.
bool ReadMantissa(NumberCursor &cursor, ReadDigits &read)
{
    bool anyDigit = false;
    while (IsDigit(cursor.Peek())) {
        read.significant = read.significant || cursor.Peek() != '0';
        read.magnitude = ClampedAdd(read.magnitude, read.significant ? 1 : 0);
        read.digits += cursor.Peek();
        anyDigit = true;
        cursor.Advance();
    }
    if (cursor.Peek() == '.') {
        cursor.Advance();
        while (IsDigit(cursor.Peek())) {
            if (!read.significant && cursor.Peek() == '0') {
                read.magnitude = ClampedAdd(read.magnitude, -1);
            }
            read.significant = read.significant || cursor.Peek() != '0';
            read.digits += cursor.Peek();
            read.fractionDigits = ClampedAdd(read.fractionDigits, 1);
            anyDigit = true;
            cursor.Advance();
        }
    }
    return anyDigit;
}

// An exponent counts only when digits follow its mark; else the cursor goes
// back to the mark.
void ReadExponent(NumberCursor &cursor, ReadDigits &read)
{
    const char mark = cursor.Peek();
    if (mark != 'E' && mark != 'e' && mark != 'D' && mark != 'd') {
        return;
    }
    const std::size_t markPos = cursor.Position();
    cursor.Advance();
    bool exponentNegative = false;
    if (cursor.Peek() == '-' || cursor.Peek() == '+') {
        exponentNegative = cursor.Peek() == '-';
        cursor.Advance();
    }
    std::int64_t exponentValue = 0;
    bool anyDigit = false;
    while (IsDigit(cursor.Peek())) {
        exponentValue = std::min(kMagnitudeLimit, exponentValue * 10 + (cursor.Peek() - '0'));
        anyDigit = true;
        cursor.Advance();
    }
    if (anyDigit) {
        read.exponent = exponentNegative ? -exponentValue : exponentValue;
        read.magnitude = ClampedAdd(read.magnitude, read.exponent);
    } else {
        cursor.Rewind(markPos);
    }
}

// The digits times their power of ten, correctly rounded: strtod rounds
// exactly, gives an infinity past the largest double and zero under the
// least, and reads digits and an exponent alike in every locale. The
// exponent is clamped, as the magnitude is, far past where either bound is
// reached, so that it never overflows.
double ExactValue(const ReadDigits &read)
{
    if (!read.significant) {
        return 0.0;
    }
    const std::size_t first = read.digits.find_first_not_of('0');
    const std::int64_t exponent = ClampedAdd(read.exponent, -read.fractionDigits);
    std::string text = read.digits.substr(first);
    text += 'e';
    text += std::to_string(exponent);
    return std::strtod(text.c_str(), nullptr);
}

} // namespace

double ReadNumber(std::string_view text)
{
    NumberCursor cursor(text);
    bool negative = false;

    if (cursor.Peek() == '-' || cursor.Peek() == '+') {
        negative = cursor.Peek() == '-';
        cursor.Advance();
    }

    ReadDigits read;
    if (!ReadMantissa(cursor, read)) {
        return 0.0;
    }
    ReadExponent(cursor, read);

    const double value = ExactValue(read);
    return negative ? -value : value;
}

std::string SingleText(float value)
{
    return NumberText(value, 7);
}

std::string DoubleText(double value)
{
    return NumberText(value, 15);
}

std::string WholeText(float value)
{
    const double whole = std::round(static_cast<double>(value));
    if (whole == 0) {
        return "0";
    }
    if (!std::isfinite(whole)) {
        return NumberText(whole, 15);
    }
    // No point without decimals, and no grouping without the ' flag, in
    // any locale. A whole double has at most 309 digits.
    std::array<char, 320> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.0f", whole);
    return {buffer.data(), static_cast<std::size_t>(length)};
}

float ToSingle(double value)
{
    // Doubles at or beyond this bound round past the largest single.
    constexpr double kBeyondSingle = 0x1.ffffffp127;
    if (std::abs(value) >= kBeyondSingle) {
        return value < 0 ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(value);
}

} // namespace ledcalc
