// Effects and cameras written in content: every field of a particle system and of the follow
// camera loads, and wrong values stop the load naming the field.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Engine.h"

namespace cc {
namespace {

// Gives each test a content folder of its own and loads a scene whose "Fx" object carries one
// behaviour with the fields under test. `load` returns the running engine for tests that look at
// the result, while `error` goes through `load` and returns the message for tests of wrong values.
// "Figure" at (4, 2) is there as something for a path to point at.
class EffectContent : public ::testing::Test {
protected:
    EffectContent() : dir(std::filesystem::temp_directory_path() / ("cc-fx-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "scenes");
        std::filesystem::create_directories(dir / "templates");
    }
    ~EffectContent() override { std::filesystem::remove_all(dir); }
    std::unique_ptr<Engine> load(const std::string& behaviourFields, const std::string& type = "ParticleSystem") {
        // The fields are pasted straight after the type, so a non-empty string has to begin with a
        // comma. The stream is a temporary that closes at the end of this statement, so the file
        // is complete before the engine reads it. Each call overwrites the last scene.
        std::ofstream(dir / "scenes/S.json") << R"({"objects": [{"name": "Figure", "position": [4, 2]},
            {"name": "Fx", "behaviours": [{"type": ")" + type + "\"" + behaviourFields + "}]}]}";
        auto e = std::make_unique<Engine>(dir.string());
        registerEngineTypes(e->types());
        e->loadSceneNow("S");
        return e;
    }
    std::string error(const std::string& fields, const std::string& type = "ParticleSystem") {
        try {
            load(fields, type);
        } catch (const LoadError& err) {
            return err.what();
        }
        // A load that succeeds gives an empty string, which contains no expected text and so fails
        // the case.
        return "";
    }
    std::filesystem::path dir;
};

TEST_F(EffectContent, EveryParticleFieldLoads) {
    auto e = load(R"(, "looping": false, "duration": 0.4, "playOnAwake": true, "rate": 5,
        "bursts": [{"time": 0, "count": 8}, {"time": 0.2, "count": 4}], "maxParticles": 40, "radius": 0.3,
        "lifetime": [0.5, 0.9], "speed": 3, "direction": [80, 100], "size": [0.1, 0.2], "sizeOverLife": [1, 0],
        "color": "#FFCC00", "colorOverLife": ["#FFFFFFFF", "#FFFFFF00"], "gravity": [0, -9.81], "drag": 0.5,
        "worldSpace": false, "unscaledTime": true, "stopAction": "deactivate", "sortingOrder": 7)");
    auto* ps = e->findPath("Fx")->getBehaviour<ParticleSystem>();
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->bursts.size(), 2u);
    // A single number stands for a range whose ends are equal.
    EXPECT_EQ(ps->speed.min, 3.0f);
    EXPECT_EQ(ps->speed.max, 3.0f);
    EXPECT_EQ(ps->stopAction, ParticleSystem::StopAction::Deactivate);
    e->frame(1.0 / 60);
    // Only the burst at time 0 has fired. The next is due at 0.2 s, a rate of 5 a second gives
    // just 0.08 of a particle in one frame, and lifetimes of at least 0.5 s mean none has died.
    EXPECT_EQ(ps->particles().size(), 8u);
}

TEST_F(EffectContent, CameraTargetsLoadByPath) {
    auto e = load(R"(, "smoothness": 0, "targets": [{"target": "Figure", "influenceH": 1, "influenceV": 0.5, "offset": [0, 1]}])",
                  "FollowCamera");
    auto* cam = e->findPath("Fx")->getBehaviour<FollowCamera>();
    ASSERT_EQ(cam->cameraTargets().size(), 1u);
    e->frame(1.0 / 60);
    EXPECT_NEAR(cam->transform().position().x, 4.0f, 1e-4f);
    // The target point is the figure's 2 plus the offset of 1, so 3; at half influence the camera
    // goes to 1.5, while full influence across takes it all the way to x = 4.
    EXPECT_NEAR(cam->transform().position().y, 0.5f * 3 + 0.5f * 0, 1e-4f) << "half the pull, the rest holds the start";
}

TEST_F(EffectContent, WrongValuesNameTheField) {
    struct Case {
        const char* fields;
        const char* type;
        const char* expected;
    };
    // The expected texts begin at the field, not at the start of the message, so they are searched
    // for anywhere in it. List entries are named by index, as in /bursts/0/amount.
    const Case cases[] = {
        {R"(, "lifetime": [2, 1])", "ParticleSystem", "/lifetime: expected a range [min, max] with min at or below max"},
        {R"(, "speed": "fast")", "ParticleSystem", "/speed: expected a number or a range [min, max]"},
        {R"(, "stopAction": "explode")", "ParticleSystem", "/stopAction: expected one of [none, deactivate, destroy]"},
        {R"(, "bursts": [{"time": 0, "amount": 3}])", "ParticleSystem", "/bursts/0/amount: expected one of the fields [time, count]"},
        {R"(, "targets": [{"target": "Nobody"}])", "FollowCamera", "/targets/0/target: expected a path to an object in this file"},
    };
    for (const Case& c : cases) {
        std::string m = error(c.fields, c.type);
        EXPECT_NE(m.find(c.expected), std::string::npos) << c.fields << "\n  got: " << m;
    }
}

}  // namespace
}  // namespace cc
