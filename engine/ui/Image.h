#pragma once
// A UI image: a vector sprite stretched to the rectangle, or a flat colour (optionally with
// rounded corners) when it has no sprite. With horizontal fill only the part
// [0, fillAmount] of its width is drawn, from the left or from the right.
#include "engine/render/SpriteRef.h"
#include "engine/ui/Graphic.h"

namespace cc {

class Image : public Graphic {
public:
    enum class FillMethod { None, Horizontal };
    enum class FillOrigin { Left, Right };

    SpriteRef sprite;
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// Keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;
    /// Corner radius of a flat-colour image, in its own units.
    float cornerRadius = 0;

    float fillAmount() const { return fillAmount_; }
    /// Held within 0..1 whatever is asked.
    void setFillAmount(float amount) { fillAmount_ = clamp01(amount); }

    /// Animations switch pictures by sprite name; an unknown name keeps the current picture.
    bool setAnimatedSprite(const std::string& spriteName) override;

    static void describe(TypeInfo<Image>& t) {
        t.inherit<Graphic>()
            .field("sprite", &Image::sprite)
            .enumField("fillMethod", &Image::fillMethod, {"none", "horizontal"})
            .enumField("fillOrigin", &Image::fillOrigin, {"left", "right"})
            .field("fillAmount", &Image::fillAmount_)
            .field("preserveAspect", &Image::preserveAspect)
            .field("cornerRadius", &Image::cornerRadius);
    }

protected:
    void created() override { fillAmount_ = clamp01(fillAmount_); }

private:
    float fillAmount_ = 1.0f;
};

}  // namespace cc
