#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// The home screen's fade overlay: "show" fades the screen out (when a map is chosen), "hide"
/// fades it back in. Either one activates the overlay first, so it works on a hidden overlay.
class FadeScript : public cc::Behaviour {
public:
    cc::Ref<cc::Animator> anim;

    void showFade();
    void hideFade();
    void DisableAnim();

    static void describe(cc::TypeInfo<FadeScript>& t) {
        t.field("anim", &FadeScript::anim)
            .handler("showFade", &FadeScript::showFade)
            .handler("hideFade", &FadeScript::hideFade)
            .handler("DisableAnim", &FadeScript::DisableAnim);
    }

private:
    void play(const char* trigger);
};
