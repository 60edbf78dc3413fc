#pragma once
#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Drives a menu panel's animation with the triggers "start", "show" and "hide". The panel's own
/// clips decide what each looks like and call disableGO / disableAnimator at their ends.
class PanelAnimator : public cc::Behaviour {
public:
    cc::Ref<cc::Animator> anim;

    /// From the initial state, trigger "start"; runs by itself when the object starts.
    void showStart();
    /// Trigger "show", continuing from the current state.
    void show();
    /// From the initial state, trigger "hide".
    void hide();
    void disableGO();
    void disableAnimator();

    static void describe(cc::TypeInfo<PanelAnimator>& t) {
        t.field("anim", &PanelAnimator::anim)
            .handler("showStart", &PanelAnimator::showStart)
            .handler("show", &PanelAnimator::show)
            .handler("hide", &PanelAnimator::hide)
            .handler("disableGO", &PanelAnimator::disableGO)
            .handler("disableAnimator", &PanelAnimator::disableAnimator);
    }

protected:
    void start() override { showStart(); }
};
