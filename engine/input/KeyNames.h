#pragma once
// The keys by the names content and scripts give them ("Space", "Escape", "Pause"), and a key read
// from content by its name (a button's "keys" list): any other name fails the load, listing the names.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/FieldCodec.h"

namespace cc {

/// Every key's name, in the order of the Key enum.
const std::vector<std::string>& keyNames();
std::optional<Key> keyNamed(std::string_view name);

void readValue(Key& out, const Json& j, LoadContext& ctx, const std::string& ptr);

}  // namespace cc
