#include "engine/scene/Handle.h"

namespace cc {

std::vector<HandleTable::Slot>& HandleTable::slots() {
    static std::vector<Slot> s(1);  // slot 0 is never handed out
    return s;
}

std::vector<uint32_t>& HandleTable::freeList() {
    static std::vector<uint32_t> f;
    return f;
}

Handle HandleTable::acquire(void* object) {
    auto& s = slots();
    auto& f = freeList();
    uint32_t index;
    if (!f.empty()) {
        index = f.back();
        f.pop_back();
    } else {
        index = uint32_t(s.size());
        s.emplace_back();
    }
    s[index].object = object;
    return {index, s[index].generation};
}

void HandleTable::release(Handle h) {
    auto& s = slots();
    if (h.generation == 0 || h.index >= s.size() || s[h.index].generation != h.generation) return;
    s[h.index].object = nullptr;
    if (++s[h.index].generation == 0) s[h.index].generation = 1;
    freeList().push_back(h.index);
}

}  // namespace cc
