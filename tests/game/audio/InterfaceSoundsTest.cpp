// The interface sounds of the real scenes: a tap on a home-screen button, the gift box's animation
// starting and ending, the course overview's camera and a vehicle unlocked in the shop each play
// their clip on their own slot of the scene's sound manager.
#include <gtest/gtest.h>

#include <functional>

#include "../../e2e/RoundSceneFixture.h"
#include "engine/audio/SoundPlayer.h"
#include "game/menus/ItemVehicleScript.h"
#include "game/rewards/RewardUIController.h"
#include "game/storage/CoinManager.h"

namespace cc::test {
namespace {

class InterfaceSounds : public RoundSceneFixture {
protected:
    int voicesOn(const std::string& slot) { return object(slot).getBehaviour<SoundPlayer>()->oneShotsPlaying(); }
    /// Whether `action` starts a sound on the slot (and no sound was on it just before).
    bool sounds(const std::string& slot, const std::function<void()>& action) {
        const int before = voicesOn(slot);
        action();
        return voicesOn(slot) == before + 1;
    }
    void openRound() {
        engine.loadSceneNow("Main");
        engine.frame(kFrame);
        engine.frame(kFrame);
    }
};

TEST_F(InterfaceSounds, TheHomeScreenTapsAndTheGiftBoxAnimationSound) {
    engine.loadSceneNow("Home");
    engine.frame(kFrame);
    EXPECT_TRUE(sounds("SoundManager/click", [&] { button("Canvas/PlayButton").click(); }));
    EXPECT_TRUE(sounds("SoundManager/click", [&] { button("Canvas/MapSelection/MapPanel/Back").click(); }));

    RewardUIController& gift = *object("Canvas/Offers/Gift").getBehaviour<RewardUIController>();
    gift.gameObject().setActive(true);
    EXPECT_TRUE(sounds("SoundManager/animate", [&] { gift.Reward(10); }));
    EXPECT_EQ(voicesOn("SoundManager/animateEnd"), 0);
    ASSERT_TRUE(runUntil([&] { return voicesOn("SoundManager/animateEnd") == 1; }, 4))
        << "the end of the animation was silent";
    EXPECT_TRUE(gift.congratsText->activeSelf()) << "it sounds with the congratulation";
}

TEST_F(InterfaceSounds, TheOverviewCameraAndAnUnlockedVehicleSoundInTheRound) {
    openRound();
    EXPECT_TRUE(sounds("RoundEffects/ui_camera", [&] { button("Canvas/ControlPanel/ViewButton").click(); }));

    CoinManager::Add(100000);
    ItemVehicleScript* locked = nullptr;
    for (auto& root : engine.roots())
        for (ItemVehicleScript* slot : root->getBehavioursInChildren<ItemVehicleScript>(true))
            if (slot->price > 0 && !slot->unlocked()) locked = slot;
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(sounds("RoundEffects/ui_success", [&] { locked->ClickUnlock(); }));
    EXPECT_TRUE(locked->unlocked());
}

}  // namespace
}  // namespace cc::test
