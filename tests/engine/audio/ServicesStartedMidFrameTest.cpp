// Sound, tweens and animation files start their engine service on first use. That first use can
// come from inside another service's step (an effect activated by a collision callback during the
// physics step), so the engine must cope with its list of services growing while it walks it.
#include <gtest/gtest.h>

#include "engine/animation/AnimationLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/tween/TweenSystem.h"

namespace cc {
namespace {

// Plays the part of the physics step: on its first step it wakes an effect with a sound.
class CollisionStep : public EngineSystem {
public:
    explicit CollisionStep(Engine& e) : engine(e) {}
    Engine& engine;
    GameObject* effect = nullptr;
    void fixedStep(float) override {
        if (!effect || effect->activeSelf()) return;
        effect->setActive(true);  // its sound player starts the audio service
        TweenSystem::of(engine).rotateTo(*effect, 90, 0.1f, RotateMode::Shortest);
        AnimationLibrary::of(engine);
    }
};

// Any service that steps after the one that started the others.
class LaterStep : public EngineSystem {
public:
    int steps = 0;
    void fixedStep(float) override { ++steps; }
};

TEST(EngineServices, StartingFromInsideAPhysicsStepIsSafe) {
    Engine e;
    auto& step = e.addSystem<CollisionStep>(e);
    auto& later = e.addSystem<LaterStep>();
    GameObject& effect = e.createObject("Dust");
    effect.setActive(false);
    auto& player = effect.addBehaviour<SoundPlayer>();
    player.playOnAwake = true;
    step.effect = &effect;
    ASSERT_EQ(e.system<AudioSystem>(), nullptr);
    for (int i = 0; i < 10; ++i) e.frame(1.0 / 60);
    ASSERT_NE(e.system<AudioSystem>(), nullptr);
    EXPECT_EQ(e.system<AudioSystem>()->players().size(), 1u);
    EXPECT_EQ(effect.transform().localRotation(), 90.0f);
    EXPECT_EQ(later.steps, int(e.time().fixedStepCount));
}

}  // namespace
}  // namespace cc
