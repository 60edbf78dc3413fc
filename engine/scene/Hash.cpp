/*
 * Mixes the bytes in order, xor before multiply; empty input returns the starting value.
 */
#include "engine/scene/Hash.h"

namespace cc {

std::uint64_t fnv1a64(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : bytes) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace cc
