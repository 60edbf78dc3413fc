#include "engine/ui/Image.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Log.h"

namespace cc {

bool Image::setAnimatedSprite(const std::string& spriteName) {
    if (const VectorSprite* s = SpriteLibrary::of(engine()).reference(spriteName)) sprite = SpriteRef(s);
    else logWarning("image " + gameObject().path() + ": no sprite named \"" + spriteName + "\"");
    return true;
}

}  // namespace cc
