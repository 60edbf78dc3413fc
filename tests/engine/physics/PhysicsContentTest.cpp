// Bodies, colliders and joints declared in template files, loaded strictly like any behaviour.
#include <filesystem>
#include <fstream>

#include "PhysicsFixture.h"

#include "engine/physics/EdgeCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/WheelJoint.h"
#include "engine/scene/LoadContext.h"

namespace cc::test {
namespace {

// Writes small JSON templates into a scratch folder, has a real engine instantiate them, and
// checks the bodies, colliders and joints that come out. One test loads a whole cart and reads
// values back through the components; the parameterised one splices a single faulty behaviour into
// a minimal template and expects the load to throw. Each test calls write() first, then engine(),
// which points at the same folder, then instantiates by the file's base name.
class PhysicsContent : public ::testing::Test {
protected:
    // The process id keeps test processes running at the same time out of each other's folders;
    // within one process the tests reuse the path, which the destructor empties in between.
    PhysicsContent() : dir(std::filesystem::temp_directory_path() / ("cc-physics-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir / "templates");
    }
    ~PhysicsContent() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary, so the file is flushed and closed by the end of this statement,
    // before an engine can read it.
    void write(const std::string& name, const std::string& text) { std::ofstream(dir / "templates" / (name + ".json")) << text; }
    // The types are registered before anything is instantiated, because templates refer to
    // behaviours by their type name.
    std::unique_ptr<Engine> engine() {
        auto e = std::make_unique<Engine>(dir.string());
        registerEngineTypes(e->types());
        e->time().setFixedDeltaTime(1 / 60.0f);
        return e;
    }
    std::filesystem::path dir;
};

TEST_F(PhysicsContent, ATemplateDeclaresBodiesShapesAndJoints) {
    // Joint references run both ways: the root's wheel joint names a child declared further down,
    // and the Arm's hinge names the root. Paths start at the root's own name. The wheel joint's
    // anchor [1, -0.5] equals the Wheel's position, so the axle sits at the wheel's centre.
    write("Cart", R"({"root": {"name": "Cart", "position": [0, 1], "behaviours": [
        {"type": "Rigidbody", "mass": 20, "bodyType": "Kinematic", "angularDrag": 0.5},
        {"type": "PolygonCollider", "points": [[-1.5, -0.25], [1.5, -0.25], [1.2, 0.25], [-1.2, 0.25]], "friction": 0.9},
        {"type": "WheelJoint", "connectedBody": "Cart/Wheel", "anchor": [1, -0.5], "useMotor": true,
         "motor": {"motorSpeed": -360, "maxMotorTorque": 500}, "suspension": {"frequency": 5, "dampingRatio": 0.5, "angle": 90},
         "breakForce": 5000}],
      "children": [
        {"name": "Wheel", "position": [1, -0.5], "behaviours": [
          {"type": "Rigidbody", "mass": 2}, {"type": "CircleCollider", "radius": 0.4, "bounciness": 0.2}]},
        {"name": "Arm", "position": [-1, 0.75], "behaviours": [
          {"type": "Rigidbody"}, {"type": "BoxCollider", "size": [0.2, 1], "isTrigger": true},
          {"type": "HingeJoint", "connectedBody": "Cart", "anchor": [0, -0.5], "useLimits": true, "limits": {"min": -10, "max": 45}}]},
        {"name": "Road", "behaviours": [{"type": "EdgeCollider", "points": [[-5, -2], [5, -2], [9, 0]]}]}]}})");
    auto e = engine();
    GameObject& cart = e->instantiate("Cart");
    e->frame(1 / 60.0);
    auto* body = cart.getBehaviour<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.5f);
    auto* axle = cart.getBehaviour<WheelJoint>();
    ASSERT_NE(axle, nullptr);
    EXPECT_TRUE(axle->isBuilt());
    // Comparing pointers shows that the path led to the Wheel of this very instance, not merely to
    // some body.
    EXPECT_EQ(axle->connectedBody(), cart.findChild("Wheel")->getBehaviour<Rigidbody>());
    EXPECT_FLOAT_EQ(axle->motor().motorSpeed, -360);
    EXPECT_FLOAT_EQ(axle->breakForce(), 5000);
    auto* hinge = cart.findChild("Arm")->getBehaviour<HingeJoint>();
    ASSERT_NE(hinge, nullptr);
    EXPECT_TRUE(hinge->isBuilt());
    EXPECT_FLOAT_EQ(hinge->limits().max, 45);
    EXPECT_TRUE(cart.findChild("Arm")->getBehaviour<BoxCollider>()->isTrigger());
    EXPECT_EQ(cart.findChild("Road")->getBehaviour<EdgeCollider>()->points().size(), 3u);
    EXPECT_FLOAT_EQ(cart.findChild("Wheel")->getBehaviour<Rigidbody>()->mass(), 2);
    EXPECT_EQ(cart.getBehaviour<PolygonCollider>()->attachedRigidbody(), body);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct BrokenContent {
    const char* name;
    const char* behaviour;
    const char* mentions;  // what the error names
};

class BrokenPhysicsContent : public PhysicsContent, public ::testing::WithParamInterface<BrokenContent> {};

// No frame is run here: instantiate() itself has to throw, even for the joint whose connected body
// does not exist.
TEST_P(BrokenPhysicsContent, StopsTheLoadNamingWhatIsWrong) {
    write("Broken", std::string(R"({"root": {"name": "Thing", "behaviours": [)") + GetParam().behaviour + "]}}");
    auto e = engine();
    try {
        e->instantiate("Broken");
        // Reached only when nothing was thrown. An exception other than LoadError passes the
        // handler and also fails the test.
        FAIL() << "loaded";
    } catch (const LoadError& err) {
        EXPECT_NE(std::string(err.what()).find(GetParam().mentions), std::string::npos) << err.what();
    }
}

// The expected text is not always the faulty word: a bad body type must bring up the valid name
// "Kinematic", and the misspelt "speed" must bring up "motorSpeed". The two point lists are each
// one short of their minimum, 2 of 3 and 1 of 2.
INSTANTIATE_TEST_SUITE_P(
    Physics, BrokenPhysicsContent,
    ::testing::Values(BrokenContent{"UnknownField", R"({"type": "CircleCollider", "radious": 1})", "radious"},
                      BrokenContent{"WrongType", R"({"type": "Rigidbody", "mass": "heavy"})", "/mass"},
                      BrokenContent{"UnknownBodyType", R"({"type": "Rigidbody", "bodyType": "Floating"})", "Kinematic"},
                      BrokenContent{"PolygonTooSmall", R"({"type": "PolygonCollider", "points": [[0, 0], [1, 0]]})", "3 to 8 points"},
                      BrokenContent{"ChainTooShort", R"({"type": "EdgeCollider", "points": [[0, 0]]})", "at least 2 points"},
                      BrokenContent{"MotorFieldMisspelt", R"({"type": "HingeJoint", "motor": {"speed": 3}})", "motorSpeed"},
                      BrokenContent{"ConnectedBodyMissing", R"({"type": "FixedJoint", "connectedBody": "Thing/Nowhere"})", "Nowhere"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace cc::test
