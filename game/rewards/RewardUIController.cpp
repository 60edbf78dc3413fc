/*
 * Plays the gift box sequence as one routine: the box shakes, grows and vanishes, the coins count
 * up and are paid, then the congratulation shows and the panel closes itself. isRewarding blocks a
 * second reward and an early close while this runs. The amount waits in unpaid_ until pay() takes
 * it, so that disabling the object midway still pays it, and pays it once.
 */
#include "game/rewards/RewardUIController.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundMusicManager.h"
#include "game/core/CoinPayment.h"
#include "game/core/MaybeMissing.h"
#include "game/rewards/RewardBurstAnimation.h"

void RewardUIController::describe(cc::TypeInfo<RewardUIController>& t) {
    t.field("animatedGiftBox", &RewardUIController::animatedGiftBox)
        .field("congratsText", &RewardUIController::congratsText)
        .field("sunburst", &RewardUIController::sunburst)
        .field("reward", &RewardUIController::reward)
        .field("coinIcon", &RewardUIController::coinIcon)
        .field("rewardText", &RewardUIController::rewardText)
        .field("animateReward", &RewardUIController::animateReward)
        .field("rewardUIBG", &RewardUIController::rewardUIBG)
        .field("unscaledTime", &RewardUIController::unscaledTime)
        .handler("Reward", &RewardUIController::Reward)
        .handler("Close", &RewardUIController::Close);
}

void RewardUIController::Reward(int rewardValue) {
    if (isRewarding) return;
    startRoutine(rewardRoutine(rewardValue));
}

void RewardUIController::Close() {
    if (isRewarding) return;
    gameObject().setActive(false);
    RewardUIClosed.invoke();
    setActive(rewardUIBG, false);
}

cc::WaitAwaiter RewardUIController::wait(float seconds) const {
    return unscaledTime ? cc::waitRealSeconds(seconds) : cc::waitSeconds(seconds);
}

// Reads the same clock that wait() sleeps on. If the two differed, a loop timed by now() could run
// too long or too short whenever game time is slowed or stopped.
double RewardUIController::now() const {
    const cc::Time& time = engine().time();
    return unscaledTime ? time.realtime : time.time;
}

// The amount is cleared before it is paid, so a second call, such as one from onDisable, finds 0
// and pays nothing.
void RewardUIController::pay() {
    int coins = unpaid_;
    unpaid_ = 0;
    if (coins > 0) payCoins(engine(), coins, {});
}

cc::Routine RewardUIController::rewardRoutine(int rewardValue) {
    RewardUIOpened.invoke();
    SoundMusicManager::playInScene(engine(), &SoundMusicManager::AnimateSoundCall);
    isRewarding = true;
    unpaid_ = rewardValue;
    setActive(congratsText, false);
    setActive(reward, false);
    setActive(sunburst, false);
    setActive(animatedGiftBox, true);

    cc::Random& random = engine().random();
    for (double shakeStart = now(); now() - shakeStart < 2;) {
        if (cc::GameObject* box = animatedGiftBox.get()) {
            box->transform().setLocalRotation(random.range(-10.0f, 10.0f));
            box->transform().setLocalScale({random.range(0.9f, 1.3f), random.range(0.9f, 1.3f)});
        }
        co_await wait(0.07f);
    }

    // Grows towards 20 times, but stops three quarters of the way there.
    if (cc::GameObject* box = animatedGiftBox.get()) {
        cc::Vec2 from = box->transform().localScale();
        for (double t0 = now(); now() - t0 < 0.15;) {
            // Dividing by 0.2 while the loop ends at 0.15 keeps f below about 0.75: a scale of 1
            // ends near 1 + 19 * 0.75 = 15.25.
            float f = float((now() - t0) / 0.2);
            if (cc::GameObject* b = animatedGiftBox.get())
                b->transform().setLocalScale({from.x + (20 - from.x) * f, from.y + (20 - from.y) * f});
            co_await cc::nextFrame();
        }
    }

    setActive(animatedGiftBox, false);
    setActive(reward, true);
    setActive(coinIcon, true);
    // The count shows one coin per frame, so 120 coins take 120 frames. With a value of 0 or less
    // the loop is skipped and pay() adds nothing.
    for (int i = 1; i <= rewardValue; ++i) {
        if (cc::Text* t = rewardText.get()) t->text = std::to_string(i);
        co_await cc::nextFrame();
    }

    pay();
    co_await wait(0.2f);

    setActive(congratsText, true);
    setActive(sunburst, true);
    SoundMusicManager::playInScene(engine(), &SoundMusicManager::AnimateSoundCallEnd);
    if (RewardBurstAnimation* burst = engine().findFirst<RewardBurstAnimation>()) burst->ShowStartAnimation();
    if (animateReward)
        if (cc::GameObject* r = reward.get())
            if (cc::Animator* anim = r->getBehaviour<cc::Animator>()) anim->setTrigger("Reward");
    co_await wait(1);

    // The lock opens one second before the automatic close, so from here Close() works and the
    // player may leave early.
    isRewarding = false;
    co_await wait(1);

    // Skipped when the panel has already been closed, so that RewardUIClosed is not raised a
    // second time.
    if (gameObject().activeInHierarchy()) Close();
}

void RewardUIController::onDisable() {
    // The routine stops with the object; what it had not paid yet is paid now, and the next
    // opening may reward again.
    if (!isRewarding) return;
    // Stopped during the count, unpaid_ still holds the full amount, not just the coins left to
    // show; stopped after the payment, it holds 0.
    pay();
    isRewarding = false;
}
