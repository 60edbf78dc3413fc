#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// A selection panel of the home screen (the map panel): every time it opens it plays its "show"
/// animation and takes the banner ad away; the end of that animation hands the coin display back.
class PanelSelectAnim : public cc::Behaviour {
public:
    cc::Ref<cc::Animator> anim;

    /// The banner placement hidden while a selection panel is open.
    static constexpr int kBannerPlacement = 1200;

    void show();
    /// Stops the animation and shows the home screen's coin display again.
    void disableAnim();

    static void describe(cc::TypeInfo<PanelSelectAnim>& t) {
        t.field("anim", &PanelSelectAnim::anim)
            .handler("show", &PanelSelectAnim::show)
            .handler("disableAnim", &PanelSelectAnim::disableAnim);
    }

protected:
    void onEnable() override;
};
