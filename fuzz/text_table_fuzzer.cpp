// Feeds arbitrary bytes to the text table reader, as a damaged or hostile content/text/en.json
// would reach it. Besides the sanitizers, it checks the reader's promises: it refuses only with a
// LoadError that names the file and a JSON pointer, and a table it accepts looks texts up without
// fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/scene/LoadContext.h"
#include "engine/ui/TextTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        cc::TextTable table = cc::TextTable::parse(text, "en.json");
        (void)table.translate(std::string(text.substr(0, 64)));
    } catch (const cc::LoadError& e) {
        if (std::string_view(e.what()).rfind("en.json: /", 0) != 0) std::abort();
    }
    return 0;
}
