#pragma once
// What an animation clip may change on a visual besides its transform: the colour tint, the alpha
// and the picture. Sprite renderers, UI images and labels and canvas groups implement it, so the
// animator can key them without knowing which one it is driving.
#include <string>

#include "engine/scene/Math.h"

namespace cc {

class AnimatedVisual {
public:
    virtual ~AnimatedVisual() = default;

    virtual Color animatedColor() const = 0;
    virtual void setAnimatedColor(const Color& color) = 0;
    /// Changes only the alpha; the default keeps the colour's red, green and blue.
    virtual void setAnimatedAlpha(float alpha) {
        Color c = animatedColor();
        c.a = alpha;
        setAnimatedColor(c);
    }
    /// Shows the picture of that sprite name. False when this visual has no picture (a text
    /// label, a group), so the animator can say so once.
    virtual bool setAnimatedSprite(const std::string& spriteName) { return false; }
};

}  // namespace cc
