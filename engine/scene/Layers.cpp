/*
 * Keeps the layer names in one table, which lookups scan and masks are built from.
 */
#include "engine/scene/Layers.h"

#include <array>
#include <stdexcept>

namespace cc {

static std::array<std::string, Layers::kCount>& table() {
    // Built on the first call, so static initialisers elsewhere can already use it.
    static std::array<std::string, Layers::kCount> t = [] {
        std::array<std::string, Layers::kCount> a;
        a[0] = "Default";
        return a;
    }();
    return t;
}

void Layers::define(int index, const std::string& name) {
    if (index < 0 || index >= kCount) throw std::out_of_range("layer index " + std::to_string(index));
    table()[index] = name;
}

int Layers::indexOf(const std::string& name) {
    auto& t = table();
    // Unnamed layers are skipped, so an empty name gives -1; of duplicates the lowest index wins.
    for (int i = 0; i < kCount; ++i)
        if (!t[i].empty() && t[i] == name) return i;
    return -1;
}

const std::string& Layers::nameOf(int index) {
    static const std::string none;
    return index >= 0 && index < kCount ? table()[index] : none;
}

unsigned Layers::maskOf(std::initializer_list<const char*> names) {
    unsigned mask = 0;
    for (const char* n : names) {
        int i = indexOf(n);
        // Unknown names add no bit; indices 0 and 3 give 1 | 8 = 9.
        if (i >= 0) mask |= 1u << i;
    }
    return mask;
}

}  // namespace cc
