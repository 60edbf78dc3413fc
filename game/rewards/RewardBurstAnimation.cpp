/*
 * Starts and stops a burst by driving an animator's "Running" parameter. Both handlers fetch the
 * animator through animator(), which looks it up once needed and keeps it; when none is found they
 * do nothing.
 */
#include "game/rewards/RewardBurstAnimation.h"

#include "engine/animation/Animator.h"

void RewardBurstAnimation::describe(cc::TypeInfo<RewardBurstAnimation>& t) {
    t.field("BurstAnimator", &RewardBurstAnimation::BurstAnimator)
        .handler("ShowStartAnimation", &RewardBurstAnimation::ShowStartAnimation)
        .handler("HideStartAnimation", &RewardBurstAnimation::HideStartAnimation);
}

void RewardBurstAnimation::start() { animator(); }

cc::Animator* RewardBurstAnimation::animator() {
    // The burst may be asked for in the frame its object is shown, before that object has started.
    if (!BurstAnimator) BurstAnimator = gameObject().getBehaviour<cc::Animator>();
    return BurstAnimator.get();
}

void RewardBurstAnimation::ShowStartAnimation() {
    if (cc::Animator* anim = animator()) {
        // The reset comes before the trigger, so it clears the earlier playback and cannot touch
        // the new request.
        anim->reset();
        anim->setTrigger("Running");
    }
}

void RewardBurstAnimation::HideStartAnimation() {
    if (cc::Animator* anim = animator()) {
        anim->reset();
        anim->setBool("Running", false);
    }
}
