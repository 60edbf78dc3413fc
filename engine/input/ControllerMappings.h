#pragma once
// A gamecontrollerdb.txt as the player may put one in the data folder: one controller a line, in
// SDL's mapping form ("GUID,name,a:b0,b:b1,...,platform:Linux,"). Read strictly: a line that is not a
// well-formed mapping is refused with its number and the reason, and the good lines are kept. A file
// larger than kMaxBytes is refused whole. Blank lines and lines starting with '#' are comments.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

struct RefusedMapping {
    int line;            // counted from 1
    std::string reason;  // what is wrong with it
};

struct ControllerMappings {
    static constexpr size_t kMaxBytes = 1 << 20;
    static constexpr size_t kMaxLineBytes = 2048;

    std::vector<std::string> accepted;  // each a mapping as SDL takes it
    std::vector<RefusedMapping> refused;
    std::string fileError;  // set when the whole file is refused

    static ControllerMappings read(std::string_view text);
};

}  // namespace cc
