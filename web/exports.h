// The core's C interface, the same natively and in WebAssembly: the caller
// writes the query into the input buffer, asks for the report, and reads
// the JSON from the output buffer.
#pragma once

#include <cstddef>

extern "C" {

// Room for a query of size bytes; its address.
char *ledcalc_input(std::size_t size);

// The report for the query written into the input buffer, of size bytes;
// the JSON's length. The JSON stays until the next call.
std::size_t ledcalc_report(std::size_t size);

// The JSON of the last report.
const char *ledcalc_output();
}
