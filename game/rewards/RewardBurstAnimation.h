#pragma once
// The light burst behind the gift box's congratulation. Its state machine plays the burst on the
// trigger "Running" and stops with the bool "Running" false; if the scene leaves `BurstAnimator`
// empty, the animator on the same object is used.
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {
class Animator;
}

class RewardBurstAnimation : public cc::Behaviour {
public:
    cc::Ref<cc::Animator> BurstAnimator;

    void ShowStartAnimation();
    void HideStartAnimation();

    static void describe(cc::TypeInfo<RewardBurstAnimation>& t);

protected:
    void start() override;

private:
    cc::Animator* animator();
};
