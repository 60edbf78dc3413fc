#pragma once
// Conversions between our types and Box2D's, and the packing of handles into Box2D user data.
// Engine-internal: only physics sources include this.
#include <box2d/box2d.h>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace cc {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline uintptr_t packHandle(Handle h) { return (uintptr_t(h.index) << 32) | uintptr_t(h.generation); }
inline Handle unpackHandle(uintptr_t p) { return {uint32_t(p >> 32), uint32_t(p & 0xFFFFFFFFu)}; }

/// The behaviour a Box2D object's user data names, or nullptr when it is gone.
template <class T>
T* resolvePacked(uintptr_t p) {
    return static_cast<T*>(static_cast<Behaviour*>(HandleTable::resolve(unpackHandle(p))));
}

}  // namespace cc
