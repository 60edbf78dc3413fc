#pragma once
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"

/// A two-state button picture (a sound switch): entry 0 of `sprs` while on, entry 1 while off.
class ButtonTwoSprite : public cc::Behaviour {
public:
    std::vector<cc::SpriteRef> sprs;
    cc::Ref<cc::Image> img;

    void _Status(bool status);

    static void describe(cc::TypeInfo<ButtonTwoSprite>& t) {
        t.field("sprs", &ButtonTwoSprite::sprs).field("img", &ButtonTwoSprite::img).handler("_Status", &ButtonTwoSprite::_Status);
    }
};
