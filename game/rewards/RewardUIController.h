#pragma once
// The gift-box reward: the box shakes and grows, gives way to the reward counting up to its value,
// the coins are paid, and a congratulation with a light burst follows; a second later the panel
// may close, and a second after that it closes itself.
//
// While the animation runs (from its start until the burst has shown) a new reward and the close
// are refused. The coins are paid exactly once: should the panel's object go away before the count
// has finished (a parent closed, the scene left), they are paid then.
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/UIEvent.h"

namespace cc {
class Text;
}

class RewardUIController : public cc::Behaviour {
public:
    // ---- configuration ----
    cc::Ref<cc::GameObject> animatedGiftBox;  // the box that shakes and grows
    cc::Ref<cc::GameObject> congratsText;
    cc::Ref<cc::GameObject> sunburst;         // light rays behind the reward
    cc::Ref<cc::GameObject> reward;           // the reward display; its animator has the trigger "Reward"
    cc::Ref<cc::GameObject> coinIcon;
    cc::Ref<cc::Text> rewardText;             // the counting number
    bool animateReward = true;                // fire "Reward" at the end
    cc::Ref<cc::GameObject> rewardUIBG;       // backdrop, hidden on close
    /// Times run on real time instead of game time (for a screen that sits in slow motion).
    bool unscaledTime = false;

    // ---- state ----
    bool isRewarding = false;

    /// Raised when an animation starts and when the panel closes.
    static inline cc::UIEvent RewardUIOpened;
    static inline cc::UIEvent RewardUIClosed;

    /// Starts the animation for `rewardValue` coins; ignored while one runs.
    void Reward(int rewardValue);
    /// Closes the panel; ignored while the animation runs.
    void Close();

    static void describe(cc::TypeInfo<RewardUIController>& t);

protected:
    void onDisable() override;

private:
    cc::Routine rewardRoutine(int rewardValue);
    cc::WaitAwaiter wait(float seconds) const;
    double now() const;
    void pay();

    int unpaid_ = 0;  // coins of the running animation not yet paid
};
