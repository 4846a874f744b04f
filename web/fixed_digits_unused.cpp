// Only in the WebAssembly build: libc++'s std::to_chars for doubles keeps
// a way to exact fixed and exponent digits to a precision, whose tables
// are some 100 KB, more than a third of the module, even where only the
// shortest digits are asked for, as everything here asks (to a precision,
// the core prints through snprintf). These stand in for the object that
// holds that way, so that its tables are not linked: its two entries trap,
// should a caller ever take them, rather than print wrong digits (and the
// comparison with the native build fails); the two digit writers that the
// shortest float digits share with it are written out again as they are
// there.
#include <charconv>
#include <cstdint>

namespace std {
inline namespace __2 {

to_chars_result __d2fixed_buffered_n(char * /*first*/, char * /*last*/, double /*value*/,
                                     unsigned /*precision*/)
{
    __builtin_trap();
}

to_chars_result __d2exp_buffered_n(char * /*first*/, char * /*last*/, double /*value*/,
                                   unsigned /*precision*/)
{
    __builtin_trap();
}

// The digits' olength decimal digits, the most significant first.
void __append_n_digits(std::uint32_t olength, std::uint32_t digits, char *result)
{
    for (std::uint32_t i = olength; i > 0; --i) {
        result[i - 1] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
}

// Nine decimal digits, with leading zeros.
void __append_nine_digits(std::uint32_t digits, char *result)
{
    __append_n_digits(9, digits, result);
}

} // namespace __2
} // namespace std
