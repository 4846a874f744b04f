// Runs the calculation's tests in the locale the environment names, as the
// program itself does, so that a comma-decimal locale would show up in any
// number text that consulted it.
#include <clocale>
#include <locale>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    std::setlocale(LC_ALL, "");
    try {
        std::locale::global(std::locale(""));
    } catch (const std::runtime_error &) {
        // An unknown locale leaves the classic one, which the C locale
        // run covers anyway.
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
