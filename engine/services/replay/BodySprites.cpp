/*
 * Walks a body's object and its descendants, handing the sprite found on an object to the visitor
 * before going on to its children.
 */
#include "engine/services/replay/BodySprites.h"

#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace cc {

namespace {

void visitObject(GameObject& object, const std::function<void(SpriteRenderer&)>& visit) {
    if (SpriteRenderer* sprite = object.getBehaviour<SpriteRenderer>()) visit(*sprite);
    // The Rigidbody test applies to children only, so the starting object is visited whatever it
    // carries.
    for (const auto& child : object.children())
        if (!child->getBehaviour<Rigidbody>()) visitObject(*child, visit);
}

}  // namespace

void forEachSpriteOn(GameObject& bodyObject, const std::function<void(SpriteRenderer&)>& visit) {
    visitObject(bodyObject, visit);
}

}  // namespace cc
