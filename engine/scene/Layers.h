#pragma once
// The 32 layers of the process, by name. Index 0 is "Default". Content names layers; unknown
// names are a load error.
#include <string>

namespace cc {

class Layers {
public:
    static constexpr int kCount = 32;
    /// Names layer `index` (0..31).
    static void define(int index, const std::string& name);
    /// The index of a named layer, or -1.
    static int indexOf(const std::string& name);
    static const std::string& nameOf(int index);
    /// A mask with the bits of the named layers.
    static unsigned maskOf(std::initializer_list<const char*> names);
};

}  // namespace cc
