// The two sound switches (stored, applied to tagged players) and the effect slots' rules.
#include <gtest/gtest.h>

#include "../storage/StoreFixture.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/SoundMusicManager.h"
#include "game/audio/SoundScript.h"
#include "game/storage/StoredKeys.h"

namespace cc::test {
namespace {

// Drives the two sound components over real SoundPlayer slots and watches what plays, what is
// muted and what is stored. The helpers build a SoundScript with three effect slots and a
// SoundMusicManager with eight, both on the store fixture's engine. A test that needs a switch set
// from the start stores it before calling them. Time passes only through engine.frame, in steps of
// this length, so clips run out only when a test advances the clock.
constexpr double kFrame = 1.0 / 50;

class SoundTest : public StoreFixture {
protected:
    const AudioClip* clip(const char* name) { return AudioSystem::of(engine).clips().find(name); }

    // The MUSIC tag decides which switch mutes a player: tagged ones follow the music switch, the
    // others the effects switch.
    SoundPlayer& player(const std::string& name, bool music = false) {
        GameObject& o = engine.createObject(name);
        if (music) o.setTag("MUSIC");
        return o.addBehaviour<SoundPlayer>();
    }

    /// The round's effect player with its three slots, made after the switches were stored.
    SoundScript& effects() {
        GameObject& o = engine.createObject("Effects");
        // The object stays inactive until its slots and clips are filled in, so the script does
        // not come to life with empty lists.
        o.setActive(false);
        auto& s = o.addBehaviour<SoundScript>();
        // The order matters, as the script picks slots by index: 0 for hits, 1 for bones, 2 for
        // breaks, and fireworks and the chime share slot 2.
        for (const char* slot : {"hits", "bones", "breaks"}) s.ads.push_back(&player(slot));
        s.clipBodyHit = {clip("hit_1"), clip("hit_2"), clip("hit_3")};
        s.clipBoneBreak = {clip("bone_1"), clip("bone_2"), clip("bone_3")};
        s.clipBeakVehicle = {clip("break_1"), clip("break_2")};
        s.clipFireWork = clip("firework");
        s.SuccesSound = clip("success");
        o.setActive(true);
        return s;
    }

    /// A scene sound manager with its eight slots, slot 0 the music.
    SoundMusicManager& manager() {
        GameObject& o = engine.createObject("Sound");
        o.setActive(false);
        auto& m = o.addBehaviour<SoundMusicManager>();
        SoundPlayer& music = player("music", true);
        music.clip = clip("music");
        m.ads.push_back(&music);
        // Slots 1 to 7 join the music in slot 0; the tests rely on these positions, with the
        // explosion in slot 7.
        for (int i = 1; i < 8; ++i) m.ads.push_back(&player("slot" + std::to_string(i)));
        m.Bomb = clip("explosion");
        o.setActive(true);
        engine.frame(kFrame);  // its first frame
        return m;
    }
    void seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so a quotient just under a whole number does not
        // lose one: 0.3 s is 15 frames.
        for (int i = 0; i < int(s / kFrame + 0.5); ++i) engine.frame(kFrame);
    }
};

TEST_F(SoundTest, WithNothingStoredMusicLoopsAndEffectsPlay) {
    SoundScript& fx = effects();
    SoundMusicManager& m = manager();
    EXPECT_FALSE(m.muteMusic);
    EXPECT_FALSE(m.muteSound);
    EXPECT_TRUE(m.ads[0]->isPlaying());
    EXPECT_TRUE(m.ads[0]->loop);
    // Running a second past the clip's length means that only a loop can still be playing.
    seconds(m.ads[0]->clip->duration() + 1);
    EXPECT_TRUE(m.ads[0]->isPlaying()) << "the loop goes round";
    fx._PlayClipHitBody();
    EXPECT_TRUE(fx.ads[0]->isPlaying());
}

TEST_F(SoundTest, ThePlayerSwitchesAreStoredAndAppliedToMusicAndEffectsApart) {
    SoundPlayer& bang = player("bang");  // a player the manager's list does not name
    SoundMusicManager& m = manager();
    m.MuteMusic();
    EXPECT_EQ(reopened()->getInt(StoredKeys::MUSIC), 1) << "saved at once";
    EXPECT_TRUE(m.ads[0]->mute);
    EXPECT_FALSE(m.ads[3]->mute);
    EXPECT_FALSE(bang.mute);
    m.MuteSound();
    EXPECT_EQ(reopened()->getInt(StoredKeys::SOUND), 1);
    EXPECT_TRUE(m.ads[3]->mute);
    EXPECT_TRUE(bang.mute);
    // Each call flips the switch, so this second one stores 0 again and unmutes the music, while
    // the effects stay muted by their own switch.
    m.MuteMusic();
    EXPECT_EQ(reopened()->getInt(StoredKeys::MUSIC), 0) << "two toggles bring the start value back";
    EXPECT_FALSE(m.ads[0]->mute);
    EXPECT_TRUE(m.ads[3]->mute);
}

TEST_F(SoundTest, WithEffectsOffNothingPlaysAndTheMusicIsNotStarted) {
    // A stored 1 means muted. The music switch is left unset, so the silent music below comes from
    // the effects switch alone.
    store->setInt(StoredKeys::SOUND, 1);
    SoundScript& fx = effects();
    SoundMusicManager& m = manager();
    EXPECT_TRUE(fx.muteSound);
    EXPECT_FALSE(m.ads[0]->isPlaying()) << "the music waits on the effects switch";
    fx._PlayClipHitBody();
    fx._PlayClipBoneBreak();
    fx.playClip_fireWork();
    fx.SuccessSoundCallBack();
    m.TapIAP();
    for (auto& slot : fx.ads) EXPECT_FALSE(slot->isPlaying());
    EXPECT_FALSE(m.ads[4]->isPlaying());
}

TEST_F(SoundTest, TheExplosionSlotStopsEvenWhenEffectsAreOff) {
    SoundMusicManager& m = manager();
    m.Explosion();
    ASSERT_TRUE(m.ads[7]->isPlaying());
    // The switch goes off after the explosion has started, since it would keep a new one from
    // sounding; the stop must not depend on the switch in the same way.
    m.MuteSound();
    m.TurnoffExplosion();
    EXPECT_FALSE(m.ads[7]->isPlaying());
}

TEST_F(SoundTest, HitsBonesAndBreaksWaitForTheirSlotButFireworksAndTheChimeNeverDo) {
    SoundScript& fx = effects();
    struct Case {
        const char* what;
        void (SoundScript::*call)();
        size_t slot;
        bool overlaps;
    };
    // Each call is made twice with no frame between, so the first sound is still on at the second
    // call: one voice means the call waited for its slot, two that it overlapped.
    const Case cases[] = {
        {"body hit", &SoundScript::_PlayClipHitBody, 0, false},
        {"bone break", &SoundScript::_PlayClipBoneBreak, 1, false},
        {"vehicle break", &SoundScript::_playClipBreakVehicle, 2, false},
        {"fireworks", &SoundScript::playClip_fireWork, 2, true},
        {"coin chime", &SoundScript::SuccessSoundCallBack, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three of the cases use slot 2, so voices left from an earlier case would spoil the
        // count.
        for (auto& slot : fx.ads) slot->stop();
        (fx.*c.call)();
        (fx.*c.call)();
        EXPECT_EQ(fx.ads[c.slot]->oneShotsPlaying(), c.overlaps ? 2 : 1);
    }
    for (auto& slot : fx.ads) slot->stop();
    fx._PlayClipHitBody();
    // The 15 frames outlast the first hit, so the one voice counted below is the second; a count
    // of 0 would mean the slot was still held.
    seconds(0.3);  // a hit is a quarter of a second long
    fx._PlayClipHitBody();
    EXPECT_EQ(fx.ads[0]->oneShotsPlaying(), 1) << "the next hit sounds once the slot fell silent";
}

}  // namespace
}  // namespace cc::test
