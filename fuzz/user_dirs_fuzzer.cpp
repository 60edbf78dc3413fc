// Feeds arbitrary bytes to the reader of the desktop's user-dirs.dirs, as a damaged or hostile file
// would reach it. Besides the sanitizers, it checks the reader's promises: a folder it finds is an
// absolute path inside the home folder or given as one, never the home folder itself, and a line
// it cannot read is named by its number.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/PicturesFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const cc::ListedPictures listed = cc::picturesDirIn(text, "/home/player");
    if (listed.folder && (!listed.folder->is_absolute() || *listed.folder == "/home/player")) std::abort();
    if (!listed.problem.empty() && !listed.problem.starts_with("line ")) std::abort();
    return 0;
}
