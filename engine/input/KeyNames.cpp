/*
 * Translates between keys and names through one list in which a name's index is the enum value,
 * for lookups by scripts and content alike.
 */
#include "engine/input/KeyNames.h"

namespace cc {

const std::vector<std::string>& keyNames() {
    static const std::vector<std::string> names = {"R",     "Space", "E", "Escape", "Up",     "Down", "Left", "Right",
                                                   "Enter", "S",     "Pause", "F8", "F9", "Delete", "Undo", "Redo"};
    // This checks the enum's count, not the list's length: a new key needs its name at the
    // matching position too.
    static_assert(size_t(Key::Count) == 16, "name every key");
    return names;
}

std::optional<Key> keyNamed(std::string_view name) {
    const std::vector<std::string>& names = keyNames();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return Key(i);
    return std::nullopt;
}

void readValue(Key& out, const Json& j, LoadContext& ctx, const std::string& ptr) {
    static const EnumValues values{"key", keyNames()};
    out = Key(values.read(j, ctx, ptr));
}

}  // namespace cc
