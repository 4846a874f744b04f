// The exported functions over one buffer pair, the reactor's only state:
// a module instance serves one page, one call at a time.
#include "web/exports.h"

#include <string>

#include "web/web_report.h"

#if defined(__wasm__)
#define LEDCALC_EXPORT(name) __attribute__((export_name(name)))
#else
#define LEDCALC_EXPORT(name)
#endif

namespace {

struct Buffers {
    std::string input;
    std::string output;
};

Buffers &TheBuffers()
{
    static Buffers buffers;
    return buffers;
}

} // namespace

extern "C" {

LEDCALC_EXPORT("ledcalc_input") char *ledcalc_input(std::size_t size)
{
    TheBuffers().input.assign(size, '\0');
    return TheBuffers().input.data();
}

LEDCALC_EXPORT("ledcalc_report") std::size_t ledcalc_report(std::size_t size)
{
    Buffers &buffers = TheBuffers();
    buffers.output = ledcalc::web::ReportJson(std::string_view(buffers.input).substr(0, size));
    return buffers.output.size();
}

LEDCALC_EXPORT("ledcalc_output") const char *ledcalc_output()
{
    return TheBuffers().output.data();
}
}
