#pragma once
// Conversions between our types and Box2D's, and the behaviour a Box2D object's user data names
// (a handle packed by packHandle).
// Engine-internal: only physics sources include this.
#include <box2d/box2d.h>

#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace cc {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

/// The behaviour a Box2D object's user data names, or nullptr when it is gone.
template <class T>
T* resolvePacked(uintptr_t p) {
    return static_cast<T*>(static_cast<Behaviour*>(HandleTable::resolve(unpackHandle(p))));
}

}  // namespace cc
