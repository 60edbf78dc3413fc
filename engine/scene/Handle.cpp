/*
 * Hands out slots of one shared table, reusing the last one freed before growing it; a release
 * moves the slot's generation on, so the released handle stops matching.
 */
#include "engine/scene/Handle.h"

#include <stdexcept>
#include <string>

namespace cc {

Handle HandleTable::acquire(void* object) {
    auto& s = slots_;
    auto& f = freeList_;
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        if (s.size() > PointerPacking::kMaxIndex)
            throw std::length_error("more than " + std::to_string(PointerPacking::kMaxIndex) +
                                    " live objects and behaviours at once");
        index = uint32_t(s.size());
        s.push_back(Slot{nullptr, 1});
    }
    s[index].object = object;
    return {index, s[index].generation};
}

void HandleTable::release(Handle h) {
    auto& s = slots_;
    // A null, stale or repeated release stops here, so no index enters the free list twice.
    if (h.generation == 0 || h.index >= s.size() || s[h.index].generation != h.generation) return;
    s[h.index].object = nullptr;
    uint32_t& generation = s[h.index].generation;
    // Wraps to 1 because 0 marks a null handle: with 12 bits, 4095 is followed by 1.
    generation = generation == PointerPacking::kMaxGeneration ? 1 : generation + 1;
    freeList_.push_back(h.index);
}

}  // namespace cc
