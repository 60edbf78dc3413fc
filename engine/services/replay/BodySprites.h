#pragma once
// The sprites that ride on a body: the one on the body's own object and those of its children,
// depth first in child order, down to (not into) a child that has a body of its own. A recorded
// sprite is found again in another scene by its body and its place in this order. A template, so
// that the recorder meeting a new body mid-round allocates nothing for the walk.
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace cc {

template <class Visit>
void forEachSpriteOn(GameObject& bodyObject, Visit&& visit) {
    if (SpriteRenderer* sprite = bodyObject.getBehaviour<SpriteRenderer>()) visit(*sprite);
    for (const auto& child : bodyObject.children())
        if (!child->getBehaviour<Rigidbody>()) forEachSpriteOn(*child, visit);
}

}  // namespace cc
