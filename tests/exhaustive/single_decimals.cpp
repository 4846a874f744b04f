// Exhaustive check of the number texts: every decimal with at most 6
// significant digits from 1E-37 to 9.99999E+37, typed as plain digits and
// one ".", passes the entry checker and comes back from SingleText as the
// same decimal in its canonical form. Splits the decades over the cores.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "calc/entry_checker.h"
#include "calc/number_text.h"
#include "scripted_services.h"

namespace {

constexpr int kLowestExponent = -37;
constexpr int kHighestExponent = 37;
constexpr int kDigits = 6;

// The decimal mantissa (100000..999999) x 10^(exponent - 5) as typed: plain
// digits with a "." where one is needed.
std::string Typed(const std::string &digits, int exponent)
{
    if (exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-exponent) - 1, '0') + digits;
    }
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    if (whole >= digits.size()) {
        return digits + std::string(whole - digits.size(), '0');
    }
    return digits.substr(0, whole) + "." + digits.substr(whole);
}

// The canonical text of the decimal, written independently of SingleText:
// no trailing zeros, plain digits for exponents from -4 to 6, otherwise a
// mantissa, "E", a sign and at least two exponent digits.
std::string Canonical(std::string digits, int exponent)
{
    digits.erase(digits.find_last_not_of('0') + 1);
    if (exponent >= -4 && exponent < 7) {
        return Typed(digits, exponent);
    }
    std::string text(1, digits[0]);
    if (digits.size() > 1) {
        text += "." + digits.substr(1);
    }
    const int magnitude = std::abs(exponent);
    return text + (exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
}

struct Tally {
    long checked = 0;
    long failed = 0;
};

Tally CheckDecade(int exponent)
{
    ledcalc::testing::ScriptedServices services;
    ledcalc::EntryChecker checker(services);
    Tally tally;
    for (int mantissa = 100000; mantissa <= 999999; ++mantissa) {
        const std::string digits = std::to_string(mantissa);
        checker.Entry = Typed(digits, exponent);
        checker.Sniff();
        const std::string shown = ledcalc::SingleText(checker.EntryNumber);
        const std::string expected = Canonical(digits, exponent);
        ++tally.checked;
        if (checker.ErrorCounter != 0 || shown != expected) {
            if (++tally.failed <= 5) {
                std::fprintf(stderr, "typed %s: shown %s, expected %s\n", checker.Entry.c_str(),
                             shown.c_str(), expected.c_str());
            }
        }
    }
    return tally;
}

} // namespace

int main()
{
    std::atomic<int> nextExponent = kLowestExponent;
    std::atomic<long> checked = 0;
    std::atomic<long> failed = 0;
    std::vector<std::thread> workers;
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    workers.reserve(cores);
    for (unsigned i = 0; i < cores; ++i) {
        workers.emplace_back([&] {
            for (int e = nextExponent++; e <= kHighestExponent; e = nextExponent++) {
                const Tally tally = CheckDecade(e);
                checked += tally.checked;
                failed += tally.failed;
            }
        });
    }
    for (auto &worker : workers) {
        worker.join();
    }
    std::printf("%ld decimals of at most %d significant digits checked\n", checked.load(), kDigits);
    std::printf("%ld passed, %ld failed\n", checked.load() - failed.load(), failed.load());
    return failed == 0 ? 0 : 1;
}
