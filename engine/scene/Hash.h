#pragma once

#include <cstdint>
#include <string_view>

namespace cc {

/// FNV-1a, 64 bits: the checksum of the settings file and the round's state hash. Stable across
/// builds and machines, so both may be compared with values written by another build.
std::uint64_t fnv1a64(std::string_view bytes);

}  // namespace cc
