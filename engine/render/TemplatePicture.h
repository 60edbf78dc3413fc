#pragma once
// The picture of a template: what its sprite renderers draw when it stands as built, made into
// one vector sprite that a UI image can show (a shop slot shows a vehicle this way, so the
// picture always matches the vehicle that rides).
#include <memory>
#include <string>

#include "engine/render/VectorSprite.h"

namespace cc {

class Engine;
class GameObject;

/// Every active, enabled sprite renderer of the tree under `root`, placed by its object's pose
/// relative to `root` (flipped and tinted as drawn, later sorting orders on top), as one sprite
/// named `name` whose rectangle is the bounds of what is drawn, centred on its pivot. Curves
/// become polygons fine enough for a picture a few hundred pixels wide. Null when nothing is
/// drawn.
std::unique_ptr<VectorSprite> composePicture(const GameObject& root, const std::string& name);

/// The picture of the named template, composed the first time it is asked for and kept in the
/// engine's sprite library as "template:NAME". Throws LoadError when the template is missing or
/// broken or draws nothing. A headless engine composes it only when a SpriteRef is first read
/// for it, and throws then.
const VectorSprite& templatePicture(Engine& engine, const std::string& templateName);

}  // namespace cc
