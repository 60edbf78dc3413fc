// Feeds arbitrary bytes to the gamecontrollerdb.txt reader, as a damaged or hostile file in the data
// folder would reach it. Besides the sanitizers, it checks what the reader promises: every refused
// line has a reason and a number within the file, and the accepted lines read again are accepted
// again, every one of them, so SDL only ever sees lines that passed.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/input/ControllerMappings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const cc::ControllerMappings read = cc::ControllerMappings::read(text);
    if (!read.fileError.empty()) {
        if (!read.accepted.empty() || !read.refused.empty()) std::abort();  // a refused file gives nothing
        return 0;
    }
    int lines = 1;
    for (char c : text) lines += c == '\n';
    for (const cc::RefusedMapping& r : read.refused)
        if (r.reason.empty() || r.line < 1 || r.line > lines) std::abort();
    std::string again;
    for (const std::string& line : read.accepted) again += line + "\n";
    const cc::ControllerMappings reread = cc::ControllerMappings::read(again);
    if (!reread.refused.empty() || reread.accepted != read.accepted) std::abort();
    return 0;
}
