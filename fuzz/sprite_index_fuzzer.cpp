// Feeds arbitrary bytes to the sprite index reader, as a damaged or hostile
// content/sprites/index.txt would reach it. Besides the sanitizers, it checks the reader's
// promises: it refuses only with a LoadError naming the file and a line, and an index it accepts
// answers for any file without fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/render/SpriteIndex.h"
#include "engine/scene/LoadContext.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        cc::SpriteIndex index = cc::SpriteIndex::parse(text, "index.txt");
        (void)index.entryMatching("a.json", text.substr(0, 64));
    } catch (const cc::LoadError& e) {
        if (std::string_view(e.what()).rfind("index.txt: line ", 0) != 0) std::abort();
    }
    return 0;
}
