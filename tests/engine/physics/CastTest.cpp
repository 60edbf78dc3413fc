// Line and ray casts by layer mask, one collider's own test against a segment, and the
// touching-layers test.
#include "PhysicsFixture.h"

#include <cmath>
#include <limits>

#include "engine/scene/Layers.h"

namespace cc::test {
namespace {

// Checks what segments and rays hit in a row of three 1 x 1 posts along the x axis, whose faces
// lie half a unit either side of their centres. One table of segments feeds two parameterised
// tests, the first checking the world cast and the second comparing it with each collider's own
// crossing test. The remaining tests cover the trigger setting, ray length, values that are not
// finite, and contacts filtered by layer. The layer numbers given to the posts must match the bits
// in the masks defined further down.
class Casts : public PhysicsScene {
protected:
    // Along the x axis: a post on layer "TestNear" at x = 2, one on "TestFar" at x = 5, a trigger at x = 8.
    void SetUp() override {
        Layers::define(23, "TestNear");
        Layers::define(24, "TestFar");
        post("near", 2, 23);
        post("far", 5, 24);
        post("sensor", 8, 0).setTrigger(true);
    }
    BoxCollider& post(const std::string& name, float x, int layer) {
        auto& b = object(name, {x, 0}, layer).addBehaviour<BoxCollider>();
        b.setSize({1, 1});
        return b;
    }
};

struct CastCase {
    const char* name;
    Vec2 from, to;
    LayerMask mask;
    const char* hits;  // nullptr: nothing
    // The x of the face the segment enters, such as 2 - 0.5 = 1.5 for the near post from the left;
    // not read when hits is null.
    float hitX;
};

class LineCasts : public Casts, public ::testing::WithParamInterface<CastCase> {};

TEST_P(LineCasts, SeesTheNearestColliderOnItsMaskOnly) {
    const CastCase& c = GetParam();
    auto hit = Physics::linecast(c.from, c.to, c.mask);
    if (!c.hits) {
        EXPECT_FALSE(hit.has_value());
        return;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), c.hits);
    EXPECT_NEAR(hit->point.x, c.hitX, 1e-3f);
    EXPECT_NEAR(hit->distance, Vec2::distance(c.from, hit->point), 1e-3f);
    // Only the size is compared, since the normal points to -x or +x depending on which way the
    // cast runs.
    EXPECT_NEAR(std::fabs(hit->normal.x), 1, 1e-3f);
}

const LayerMask near = 1u << 23, far = 1u << 24, dflt = 1u;
// The backwards cast enters the far post by its right face, 5 + 0.5 = 5.5. The short one ends at
// 1.4, before the face at 1.5, and the raised one runs at y = 1 over tops at 0.5.
INSTANTIATE_TEST_SUITE_P(
    Physics, LineCasts,
    ::testing::Values(CastCase{"AllLayersHitTheNearest", {0, 0}, {10, 0}, kAllLayers, "near", 1.5f},
                      CastCase{"FarMaskSkipsTheNearer", {0, 0}, {10, 0}, far, "far", 4.5f},
                      CastCase{"BackwardsHitsFromTheOtherSide", {10, 0}, {0, 0}, near | far, "far", 5.5f},
                      CastCase{"TriggersAreSeen", {10, 0}, {0, 0}, dflt, "sensor", 8.5f},
                      CastCase{"EmptyMaskSeesNothing", {0, 0}, {10, 0}, 0, nullptr, 0},
                      CastCase{"StopsShortOfThePost", {0, 0}, {1.4f, 0}, kAllLayers, nullptr, 0},
                      CastCase{"PassesAbove", {0, 1}, {10, 1}, kAllLayers, nullptr, 0},
                      CastCase{"ZeroLength", {0, 0}, {0, 0}, kAllLayers, nullptr, 0}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_P(LineCasts, AColliderTestedAloneIsCrossedWhereTheCastSeesIt) {
    const CastCase& c = GetParam();
    auto hit = Physics::linecast(c.from, c.to, c.mask);
    // The cast names just its nearest hit, so when it hits something the other colliders go
    // unchecked: the segment may cross them too, further on.
    for (const char* name : {"near", "far", "sensor"}) {
        auto* collider = engine.find(name)->getBehaviour<Collider>();
        bool crossed = collider->crossedBy(c.from, c.to, c.mask);
        if (!hit) {
            EXPECT_FALSE(crossed) << name << ": the cast saw nothing";
        } else if (hit->collider == collider) {
            EXPECT_TRUE(crossed) << name << ": the cast hit it";
        }
    }
}

TEST_F(Casts, AColliderTestedAloneSkipsTriggersAsCastsDoAndIsNotCrossedOutOfTheSimulation) {
    auto& sensor = *engine.find("sensor")->getBehaviour<Collider>();
    auto& nearPost = *engine.find("near")->getBehaviour<Collider>();
    EXPECT_TRUE(sensor.crossedBy({10, 0}, {0, 0}));
    Physics::queriesHitTriggers = false;
    EXPECT_FALSE(sensor.crossedBy({10, 0}, {0, 0}));
    // The switch is static rather than part of one collider, so it is turned back on before the
    // checks that follow.
    Physics::queriesHitTriggers = true;
    EXPECT_TRUE(nearPost.crossedBy({0, 0}, {10, 0}));
    nearPost.setEnabled(false);
    EXPECT_FALSE(nearPost.crossedBy({0, 0}, {10, 0}));
}

TEST_F(Casts, RayCastGoesAlongItsDirectionForItsLength) {
    // The post's top is at 0.5, which is 2.5 below the start: a length of 2.6 reaches it, while
    // the 2.4 tried below stops at 0.6.
    auto hit = Physics::raycast({5, 3}, {0, -2}, 2.6f, far);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->gameObject().name(), "far");
    EXPECT_NEAR(hit->point.y, 0.5f, 1e-3f);
    EXPECT_NEAR(hit->normal.y, 1, 1e-3f);
    EXPECT_FALSE(Physics::raycast({5, 3}, {0, -1}, 2.4f, far).has_value()) << "too short";
    EXPECT_FALSE(Physics::raycast({5, 3}, {0, 1}, 10, far).has_value()) << "wrong way";
    const float nan = std::nanf(""), inf = std::numeric_limits<float>::infinity();
    EXPECT_FALSE(Physics::raycast({nan, nan}, {0, -1}, 10, far).has_value()) << "from nowhere";
    // This ray and the segment after it aim straight at the post, so only the infinite value can
    // make them miss.
    EXPECT_FALSE(Physics::raycast({5, 3}, {0, -1}, inf, far).has_value()) << "for ever";
    EXPECT_FALSE(Physics::linecast({5, 3}, {5, -inf}, far).has_value());
}

TEST_F(Casts, TouchingLayersSeesOnlyContactsOnTheMask) {
    ground("floor", -0.5f, 40, 24);
    Rigidbody& crate = box("crate", {-5, 0.1f});
    Rigidbody& floater = box("floater", {-10, 3});
    floater.setGravityScale(0);
    EXPECT_FALSE(crate.isTouchingLayers(far)) << "no contact before the first step";
    // The crate's underside starts at -0.4, 0.1 above the floor's top, and falling that far takes
    // about 9 of the 20 steps.
    steps(20);
    EXPECT_TRUE(crate.isTouchingLayers(far));
    EXPECT_TRUE(crate.isTouchingLayers(kAllLayers));
    EXPECT_FALSE(crate.isTouchingLayers(near));
    EXPECT_FALSE(floater.isTouchingLayers(kAllLayers));
}

}  // namespace
}  // namespace cc::test
