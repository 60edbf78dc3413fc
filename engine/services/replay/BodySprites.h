#pragma once
// The sprites that ride on a body: the one on the body's own object and those of its children,
// depth first in child order, down to (not into) a child that has a body of its own. A recorded
// sprite is found again in another scene by its body and its place in this order.
#include <functional>

namespace cc {

class GameObject;
class SpriteRenderer;

void forEachSpriteOn(GameObject& bodyObject, const std::function<void(SpriteRenderer&)>& visit);

}  // namespace cc
