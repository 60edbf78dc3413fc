// Feeds arbitrary bytes to the settings file decoder, as a damaged or hostile settings.json would
// reach it. Besides the sanitizers, it checks the promises the store is built on: the decoder
// never throws, a refused file always says why, and a file it accepts (less the keys of a kind
// it drops) is written back by the encoder into a file that decodes to the very same values,
// with nothing dropped.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/services/storage/SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    cc::DecodedSettings decoded = cc::decodeSettingsFile(text);
    if (!decoded.values) {
        if (decoded.problem.empty()) std::abort();
        return 0;
    }
    cc::DecodedSettings again = cc::decodeSettingsFile(cc::encodeSettingsFile(*decoded.values));
    if (!again.values || *again.values != *decoded.values || !again.droppedKeys.empty()) std::abort();
    return 0;
}
