#pragma once
// Where an animated colour, alpha, picture or fill lands on an object: its canvas group (alpha),
// sprite renderer, UI image or text label, or any behaviour that implements AnimatedVisual. The
// one place that knows which visual types exist.
#include <string>

#include "engine/render/SpriteRef.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"

namespace cc {

/// Each returns false when the object has nothing that shows that kind of value.
bool setAnimatedColor(GameObject& o, const Color& c);
/// A canvas group's alpha when the object has one (the whole group fades), else the alpha of its
/// sprite, image or label.
bool setAnimatedAlpha(GameObject& o, float alpha);
bool setAnimatedSprite(GameObject& o, const SpriteRef& sprite);
/// The fill amount of a UI image.
bool setAnimatedFill(GameObject& o, float amount);

}  // namespace cc
