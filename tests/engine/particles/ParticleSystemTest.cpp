// Particle emitters: a one-shot burst finishes and reports not playing (and hands its pooled
// object back), looping systems keep emitting, stop/clear/emit, and a full buffer drops instead
// of growing.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Engine.h"

namespace cc {
namespace {

// Runs particle systems at 60 frames a second and checks counts, playing state and particle values
// against times worked out by hand. The fixture owns its engine, object and system, set up with a
// burst of 12 at time 0 and a 0.5 s cycle, and the tests adjust the settings and advance frames.
// Member order matters: the engine must exist before the object, and the object before the system
// added to it.
struct Emitter {
    Engine engine;
    GameObject& object = engine.createObject("Dust");
    ParticleSystem& ps;
    explicit Emitter(bool looping, bool playOnAwake = true) : ps(addSystem(object, looping, playOnAwake)) {}
    static ParticleSystem& addSystem(GameObject& o, bool looping, bool playOnAwake) {
        o.setActive(false);  // configure before it wakes up, as a loaded template is
        auto& p = o.addBehaviour<ParticleSystem>();
        p.looping = looping;
        p.playOnAwake = playOnAwake;
        p.duration = 0.5f;
        p.bursts = {{0, 12}};
        p.lifetime = {0.3f, 0.6f};
        p.speed = {1, 2};
        o.setActive(true);
        return p;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60);
    }
};

TEST(ParticleSystem, OneShotBurstFinishesAndReportsNotPlaying) {
    Emitter e(false);
    e.ps.lifetime = {0.6f, 0.6f};
    e.frames(1);
    EXPECT_TRUE(e.ps.isPlaying());
    EXPECT_EQ(e.ps.particles().size(), 12u);
    e.frames(33);  // the cycle (0.5 s) is over, the slowest particles (0.6 s) still live
    EXPECT_FALSE(e.ps.isEmitting());
    EXPECT_TRUE(e.ps.isPlaying());
    // This makes 44 frames, or 0.73 s, past the 0.6 s that each particle lives, so nothing is left
    // to count as playing.
    e.frames(10);
    EXPECT_TRUE(e.ps.particles().empty());
    EXPECT_FALSE(e.ps.isPlaying());
    e.ps.play();
    e.frames(1);
    EXPECT_TRUE(e.ps.isPlaying());
    EXPECT_EQ(e.ps.particles().size(), 12u) << "play runs the burst again";
}

TEST(ParticleSystem, FinishedPooledEffectDeactivatesItselfAndPlaysAgainWhenReactivated) {
    Emitter e(false);
    e.ps.stopAction = ParticleSystem::StopAction::Deactivate;
    // One second outlasts both the 0.5 s cycle and the longest lifetime, 0.6 s.
    e.frames(60);
    EXPECT_FALSE(e.object.activeSelf());
    e.object.setActive(true);
    e.frames(1);
    EXPECT_TRUE(e.ps.isPlaying());
    EXPECT_EQ(e.ps.particles().size(), 12u);
}

TEST(ParticleSystem, LoopingSystemBurstsEveryCycleAndStopLetsParticlesDie) {
    Emitter e(true);
    e.ps.rate = 30;
    e.ps.lifetime = {5, 5};
    e.frames(61);  // two whole cycles and the start of the third
    // 61 frames are 1.017 s: bursts at 0, 0.5 and 1.0 s give 36, and 30 a second gives 30.5, of
    // which 30 are whole. Lifetimes of 5 s mean none has died, so 66 are alive.
    EXPECT_EQ(e.ps.particles().size(), 3u * 12 + 30);
    e.ps.stop();
    EXPECT_FALSE(e.ps.isPlaying());
    size_t alive = e.ps.particles().size();
    e.frames(30);
    EXPECT_EQ(e.ps.particles().size(), alive) << "stopping ends emission, not the particles";
    e.ps.clear();
    EXPECT_TRUE(e.ps.particles().empty());
}

TEST(ParticleSystem, EmitWorksWhileStoppedAndFullBufferDrops) {
    Emitter e(true, false);
    e.ps.maxParticles = 20;
    e.frames(5);
    EXPECT_FALSE(e.ps.isPlaying());
    EXPECT_TRUE(e.ps.particles().empty());
    e.ps.emit(15);
    e.ps.emit(15);
    // The first call adds 15, the second only the 5 that still fit under 20; the other 10 are
    // dropped.
    EXPECT_EQ(e.ps.particles().size(), 20u);
    EXPECT_EQ(e.ps.particles().capacity(), 100u) << "the buffer reserved at creation never grows";
}

TEST(ParticleSystem, ParticlesMoveFallAndChangeOverLife) {
    Emitter e(false, false);
    e.ps.lifetime = {1, 1};
    e.ps.speed = {2, 2};
    e.ps.direction = {90, 90};
    e.ps.gravity = {0, -4};
    e.ps.size = {0.5f, 0.5f};
    e.ps.sizeOverLife = {1, 0};
    e.ps.color = Color{1, 1, 1, 1};
    e.ps.colorOverLife = {Color{1, 1, 1, 1}, Color{1, 0, 0, 0}};
    e.object.transform().setPosition({3, 1});
    e.ps.emit(1);
    e.frames(30);
    ASSERT_EQ(e.ps.particles().size(), 1u);
    const Particle& p = e.ps.particles()[0];
    EXPECT_NEAR(p.position.x, 3.0f, 1e-4f);
    // After 0.5 s the height is 1 + 1 - 0.5 = 1.5. The tolerance leaves room for motion stepped
    // frame by frame.
    EXPECT_NEAR(p.position.y, 1 + 2 * 0.5f - 0.5f * 4 * 0.25f, 0.05f);
    EXPECT_NEAR(e.ps.sizeOf(p), 0.25f, 0.01f);
    EXPECT_NEAR(e.ps.colorOf(p).g, 0.5f, 0.01f);
    EXPECT_NEAR(e.ps.colorOf(p).a, 0.5f, 0.01f);
}

TEST(ParticleSystem, SameSeedSameParticles) {
    auto positions = [] {
        Emitter e(false);
        e.engine.random().seed(7);
        // The seed is set after the system woke, so any particles made earlier are dropped and
        // cannot differ between the two runs.
        e.ps.clear();
        e.ps.emit(5);
        e.frames(10);
        std::vector<float> xs;
        for (auto& p : e.ps.particles()) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(positions(), positions());
}

}  // namespace
}  // namespace cc
