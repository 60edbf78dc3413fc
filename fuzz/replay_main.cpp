// Replays inputs through a fuzz target without libFuzzer, so any compiler's sanitizer build can run a
// target's corpus as a test:
//   <target>_replay PATH...     each PATH a file, or a folder whose files (recursively) are replayed
// A fault in the target stops the run under the sanitizers; a path that cannot be read is an error.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

bool replayFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "replay: cannot read %s\n", file.c_str());
        return false;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    return true;
}

/// The files under `path` in name order (a folder is walked recursively), or `path` itself.
std::vector<std::filesystem::path> inputsAt(const std::filesystem::path& path) {
    if (!std::filesystem::is_directory(path)) return {path};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH...\n", argv[0]);
        return 2;
    }
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        for (const auto& file : inputsAt(argv[i])) {
            if (!replayFile(file)) return 1;
            ++replayed;
        }
    }
    std::printf("replay: %zu inputs, no fault\n", replayed);
    return 0;
}
