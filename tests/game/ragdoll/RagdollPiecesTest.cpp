// The figure's small helpers: the self-returning hit effect, the head swapper, the palette and the
// launch marker, and what they say about broken content.
#include <gtest/gtest.h>

#include "engine/EngineTypes.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/core/DirectionAddForce.h"
#include "game/ragdoll/CharracterManager.h"
#include "game/ragdoll/FileSetup.h"
#include "game/ragdoll/HitControl.h"
#include "session/GameSession.h"

namespace cc::test {
namespace {

constexpr double kFrame = 1.0 / 50;

class RagdollPieces : public ::testing::Test {
protected:
    // Points the session at this folder's own content. It is static because it runs while session,
    // a member, is still being initialized.
    static SessionOptions onFixtures() {
        SessionOptions o;
        o.contentDir = std::string(CRASHCOURSE_TEST_DIR) + "/game/ragdoll/fixtures";
        return o;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Declared before engine, which is bound to a reference taken from it.
    GameSession session{onFixtures()};
    Engine& engine = session.engine();
};

TEST_F(RagdollPieces, AHitEffectPlaysWhenActivatedAndHandsItselfBackWhenDone) {
    GameObject& effect = engine.createObject("Dust");
    effect.setActive(false);
    auto& particles = effect.addBehaviour<ParticleSystem>();
    particles.looping = false;
    // With this off, the particles can only be started by HitControl, which is what the test is
    // after. Looping is off too, since a looping effect would never be done.
    particles.playOnAwake = false;
    particles.duration = 0.1f;
    // Emission ends after 0.1 s and a particle lives 0.2 s, so everything is over by 0.3 s. The
    // check after 2 frames (0.04 s) finds live particles; the one 30 frames later (0.64 s) finds
    // none.
    particles.lifetime = ValueRange(0.2f);
    particles.bursts = {{0, 8}};
    auto& hit = effect.addBehaviour<HitControl>();

    // The second pass activates the same object again, which fails if the effect starts only on
    // its first activation.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first use" : "reused from the pool");
        effect.setActive(true);
        EXPECT_EQ(hit.pars.get(), &particles);
        EXPECT_TRUE(particles.isPlaying());
        frames(2);
        EXPECT_TRUE(effect.activeSelf());
        EXPECT_FALSE(particles.particles().empty());
        frames(30);
        EXPECT_FALSE(effect.activeSelf()) << "deactivated once its particles died";
        EXPECT_TRUE(particles.particles().empty());
    }
}

TEST_F(RagdollPieces, AnEffectWithoutParticlesStaysAsItIs) {
    GameObject& effect = engine.createObject("Empty");
    auto& hit = effect.addBehaviour<HitControl>();
    // With no particle system to wait for, pars stays null and the object is never deactivated.
    frames(3);
    EXPECT_FALSE(hit.pars);
    EXPECT_TRUE(effect.activeSelf());
}

TEST_F(RagdollPieces, TheHeadSwapperHangsTheChosenPictureFromTheHead) {
    GameObject& figure = engine.createObject("Figure");
    figure.setActive(false);
    GameObject& neck = engine.createObject("spine (2)", &figure);
    // A grandchild of the figure, so a search of the direct children alone would not find it.
    GameObject& head = engine.createObject("head", &neck);
    // Away from the origin, so that the face's local position of (0, 0) below shows it hangs from
    // the head.
    head.transform().setLocalPosition({0.1f, 0.25f});
    auto& swapper = figure.addBehaviour<CharracterManager>();
    swapper.sprS = {SpriteRef::named(engine, "smile"), SpriteRef::named(engine, "frown")};
    swapper.headpref = {"Face"};
    figure.setActive(true);
    ASSERT_EQ(swapper.head.get(), &head) << "found among the figure's descendants";

    // Indexes start at 0, so 1 picks "frown", the second picture.
    swapper.createCharractor(1);
    ASSERT_EQ(head.childCount(), 1u);
    GameObject& face = *head.child(0);
    EXPECT_EQ(face.transform().localPosition(), Vec2(0, 0));
    EXPECT_EQ(face.getBehaviour<SpriteRenderer>()->sprite.name(), "frown");

    LogCapture log;
    // One past the last of two pictures: the call is logged and the face already on the head stays
    // the only child.
    swapper.createCharractor(2);
    EXPECT_EQ(head.childCount(), 1u);
    EXPECT_TRUE(log.contains("createCharractor(2)"));
}

TEST_F(RagdollPieces, BrokenContentIsNamedInTheLog) {
    LogCapture log;
    GameObject& palette = engine.createObject("Palette");
    palette.setActive(false);
    // One colour where two are needed. The palette reports it on activation and fills the list up
    // to two, so later code can rely on both entries.
    palette.addBehaviour<FileSetup>().colorNormal = {Color{}};
    palette.setActive(true);
    EXPECT_TRUE(log.contains("FileSetup on \"Palette\": colorNormal needs 2 colours, has 1"));
    EXPECT_EQ(palette.getBehaviour<FileSetup>()->colorNormal.size(), 2u);

    GameObject& marker = engine.createObject("Marker");
    // The marker object is already active, so the component wakes up inside this call, before
    // posEnd could be set. It logs that and leaves Direction at zero.
    DirectionAddForce& d = marker.addBehaviour<DirectionAddForce>();
    EXPECT_TRUE(log.contains("DirectionAddForce on \"Marker\" has no posEnd"));
    EXPECT_EQ(d.Direction, Vec2(0, 0));
}

TEST_F(RagdollPieces, TheMarkerPointsAtItsEndWhenCreated) {
    GameObject& marker = engine.createObject("Marker");
    marker.setActive(false);
    marker.transform().setPosition({1, 1});
    GameObject& end = engine.createObject("End");
    end.transform().setPosition({4, 5});
    auto& d = marker.addBehaviour<DirectionAddForce>();
    // From (1, 1) to (4, 5) is (3, 4), of length 5, which gives the unit vector (0.6, 0.8).
    d.posEnd = &end;
    marker.setActive(true);
    EXPECT_NEAR(d.Direction.x, 0.6f, 1e-6f);
    EXPECT_NEAR(d.Direction.y, 0.8f, 1e-6f);
    // From here a recomputed direction would point left, with a negative x, so an unchanged 0.6
    // shows it was worked out only on activation.
    end.transform().setPosition({-4, 5});
    EXPECT_NEAR(d.Direction.x, 0.6f, 1e-6f) << "fixed at creation";
}

}  // namespace
}  // namespace cc::test
