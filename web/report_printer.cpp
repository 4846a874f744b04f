// The core natively, for the comparison with its WebAssembly build: reads
// one query a line and prints the report's JSON a line, through the same
// exported functions the browser calls.
#include <cstring>
#include <iostream>
#include <string>

#include "web/exports.h"

int main()
{
    std::string query;
    while (std::getline(std::cin, query)) {
        std::memcpy(ledcalc_input(query.size()), query.data(), query.size());
        const std::size_t length = ledcalc_report(query.size());
        std::cout.write(ledcalc_output(), static_cast<std::streamsize>(length));
        std::cout << '\n';
    }
    return 0;
}
