#pragma once
// Where an animated colour, alpha or picture lands on an object: its sprite renderer, or any
// behaviour that implements AnimatedVisual (UI images, labels, canvas groups). The one place that
// knows which visual types exist.
#include <string>

#include "engine/render/SpriteRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace cc {

/// Each returns false when the object has nothing that shows that kind of value.
bool setAnimatedColor(GameObject& o, const Color& c);
bool setAnimatedAlpha(GameObject& o, float alpha);
bool setAnimatedSprite(GameObject& o, const SpriteRef& sprite);

}  // namespace cc
