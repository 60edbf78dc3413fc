// Steps one representative round's world through our physics layer and through plain Box2D with
// the same bodies, and prints the ratio of the per-step times (ours / plain) as its last line,
// after a line that says whether both worlds ended in the same state (then both did the same work).
//
// The world: ramps of ground, a figure of a root and 11 hinged parts seated on a two-wheeled
// vehicle (wheel motors on, hands welded to the chassis, figure and vehicle ignoring each other),
// 100 arrows whose velocity is set every step, 10 falling balls, four trigger areas; contact
// callbacks and break checks on. Each benchmark iteration builds the world (not timed) and runs
// kSteps steps (timed).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "OursAgainstPlain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelJoint.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "session/GameSession.h"

namespace {

using namespace cc;

constexpr int kSteps = 250;
constexpr float kDt = 0.02f;
constexpr int kPlayer = 8, kVehicles = 9, kGround = 10;
constexpr float kBreakForce = 1e6f;

// ---------------------------------------------------------------- the world, as data

struct Part {
    const char* name;
    Vec2 at;
    Vec2 size;      // box; size.y == 0: a circle of radius size.x
    int parent;     // index of the part it hangs from (-1: the root itself)
    Vec2 pivot;     // world position of its hinge
    float mass;
};

const std::vector<Part>& figure() {
    static const std::vector<Part> parts = {
        {"pelvis", {0, 2.0f}, {0.5f, 0.3f}, -1, {}, 8},
        {"spine", {0, 2.35f}, {0.45f, 0.4f}, 0, {0, 2.15f}, 8},
        {"spine (1)", {0, 2.75f}, {0.45f, 0.4f}, 1, {0, 2.55f}, 8},
        {"head", {0, 3.2f}, {0.22f, 0}, 2, {0, 2.95f}, 4},
        {"armUL", {-0.32f, 2.65f}, {0.15f, 0.4f}, 2, {-0.32f, 2.85f}, 2},
        {"armLL", {-0.32f, 2.25f}, {0.13f, 0.4f}, 4, {-0.32f, 2.45f}, 1.5f},
        {"armUR", {0.32f, 2.65f}, {0.15f, 0.4f}, 2, {0.32f, 2.85f}, 2},
        {"armLR", {0.32f, 2.25f}, {0.13f, 0.4f}, 6, {0.32f, 2.45f}, 1.5f},
        {"legUL", {-0.13f, 1.6f}, {0.18f, 0.5f}, 0, {-0.13f, 1.85f}, 4},
        {"legLL", {-0.13f, 1.1f}, {0.16f, 0.5f}, 8, {-0.13f, 1.35f}, 3},
        {"legUR", {0.13f, 1.6f}, {0.18f, 0.5f}, 0, {0.13f, 1.85f}, 4},
        {"legLR", {0.13f, 1.1f}, {0.16f, 0.5f}, 10, {0.13f, 1.35f}, 3},
    };
    return parts;
}
const int kHands[] = {5, 7};

std::vector<Vec2> rampPoints() {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 44; ++i) {
        float x = -20 + 5.0f * float(i);
        float y = (i % 4 == 1) ? 2.0f : (i % 4 == 2) ? 0.8f : 0.0f;
        pts.push_back({x, y});
    }
    return pts;
}

Vec2 arrowStart(int i) { return {30 + float(i % 10) * 2, 1.5f + float(i / 10) * 2.5f}; }
const Vec2 kArrowVelocity{-12, 0};
Vec2 ballStart(int i) { return {-5 + float(i) * 3, 15}; }
float sensorX(int i) { return float(i) * 20; }

bench::StepTiming oursTiming, plainTiming;

// ---------------------------------------------------------------- through our layer

class Counter : public Behaviour {
public:
    static long enters, stays, triggers;
    static void describe(TypeInfo<Counter>&) {}
    void onCollisionEnter(const Collision& c) override { enters += c.pointCount; }
    void onCollisionStay(const Collision&) override { ++stays; }
    void onTriggerStay(Collider&) override { ++triggers; }
    void onTriggerExit(Collider&) override { ++triggers; }
};
long Counter::enters = 0, Counter::stays = 0, Counter::triggers = 0;

struct OurWorld {
    GameSession session;
    Engine& engine = session.engine();
    std::vector<Rigidbody*> arrows;
    std::vector<Rigidbody*> bodies;

    OurWorld() {
        Layers::define(kPlayer, "Player");
        Layers::define(kVehicles, "VEHICLES");
        Layers::define(kGround, "GROUND");
        Physics::ignoreLayerCollision(kPlayer, kVehicles, true);

        GameObject& ground = make("ground", {0, 0}, kGround);
        ground.addBehaviour<EdgeCollider>().setPoints(rampPoints());
        for (int i = 0; i < 4; ++i) {
            auto& area = make("area", {sensorX(i), 1.5f}, 0).addBehaviour<BoxCollider>();
            area.setSize({6, 3});
            area.setTrigger(true);
        }

        Rigidbody& chassis = body(make("chassis", {0, 1.0f}, kVehicles), 50);
        chassis.gameObject().addBehaviour<BoxCollider>().setSize({3, 0.6f});
        chassis.gameObject().addBehaviour<Counter>();
        for (float x : {-1.2f, 1.2f}) {
            Rigidbody& wheel = body(make("wheel", {x, 0.5f}, kVehicles), 5);
            wheel.gameObject().addBehaviour<CircleCollider>().setRadius(0.5f);
            wheel.gameObject().addBehaviour<Counter>();
            auto& axle = chassis.gameObject().addBehaviour<WheelJoint>();
            axle.setConnectedBody(&wheel);
            axle.setAnchor({x, -0.5f});
            axle.setSuspension({0.7f, 4, 90});
            axle.setMotor({-720, 2000});
            axle.setUseMotor(true);
        }

        std::vector<Rigidbody*> parts;
        for (const Part& p : figure()) {
            GameObject& o = make(p.name, p.at, kPlayer);
            Rigidbody& rb = body(o, p.mass);
            if (p.size.y == 0)
                o.addBehaviour<CircleCollider>().setRadius(p.size.x);
            else
                o.addBehaviour<BoxCollider>().setSize(p.size);
            o.addBehaviour<Counter>();
            if (p.parent >= 0) {
                auto& hinge = o.addBehaviour<HingeJoint>();
                hinge.setConnectedBody(parts[size_t(p.parent)]);
                hinge.setAnchor(p.pivot - p.at);
                hinge.setUseLimits(true);
                hinge.setLimits({-40, 40});
            }
            parts.push_back(&rb);
        }
        for (int h : kHands) {
            auto& grip = parts[size_t(h)]->gameObject().addBehaviour<FixedJoint>();
            grip.setConnectedBody(&chassis);
            grip.setAnchor({0, -0.2f});
            grip.setBreakForce(kBreakForce);
        }

        for (int i = 0; i < 100; ++i) {
            GameObject& o = make("arrow", arrowStart(i), 0);
            Rigidbody& rb = body(o, 0.2f);
            o.addBehaviour<BoxCollider>().setSize({0.8f, 0.08f});
            o.addBehaviour<Counter>();
            arrows.push_back(&rb);
        }
        for (int i = 0; i < 10; ++i) {
            GameObject& o = make("ball", ballStart(i), 0);
            body(o, 3);
            o.addBehaviour<CircleCollider>().setRadius(0.5f);
            o.addBehaviour<Counter>();
        }
        PhysicsWorld::of(engine).flushPending();
    }

    GameObject& make(const char* name, Vec2 at, int layer) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        return o;
    }
    Rigidbody& body(GameObject& o, float mass) {
        auto& rb = o.addBehaviour<Rigidbody>();
        rb.setMass(mass);
        bodies.push_back(&rb);
        return rb;
    }
    void step() {
        for (Rigidbody* a : arrows) a->setVelocity(kArrowVelocity);
        PhysicsWorld::of(engine).fixedStep(kDt);
    }
};

void BM_OurLayer(benchmark::State& state) {
    PhysicsProfile profile;
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<OurWorld>();
        PhysicsWorld& physics = PhysicsWorld::of(world->engine);
        state.ResumeTiming();
        oursTiming.timeRun(kSteps, [&](int) { world->step(); });
        state.PauseTiming();
        oursTiming.endState = bench::endStateOf(world->bodies);
        profile = physics.profile();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["box2d_us"] = profile.box2dSeconds / double(profile.steps) * 1e6;
    state.counters["wrapper_us"] = profile.wrapperSeconds / double(profile.steps) * 1e6;
    state.counters["dispatch_us"] = profile.dispatchSeconds / double(profile.steps) * 1e6;
}

// ---------------------------------------------------------------- through plain Box2D

struct PlainListener : b2ContactListener {
    long begins = 0, ends = 0;
    void BeginContact(b2Contact* c) override {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        b2Vec2 p = wm.points[0];
        b2Vec2 v = c->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                   c->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(p);
        begins += c->GetManifold()->pointCount + (v.x > 1e30f);
    }
    void EndContact(b2Contact*) override { ++ends; }
};

// The same world built straight on Box2D, in the order our layer builds it and with the numbers it
// computes, so that both worlds take the same path step for step and the two timings compare the
// same work: the world's own anchor body first, then the bodies as they are added, then the static
// bodies and every shape in the order the colliders were added, the masses, and last the joints.
struct PlainWorld {
    b2World world{b2Vec2(0, -9.81f)};
    PlainListener listener;
    std::vector<b2Body*> arrows;
    std::vector<b2Joint*> breakable;

    static b2Filter layer(int l) {
        b2Filter f;
        f.categoryBits = uint16(l == kPlayer ? 2 : l == kVehicles ? 4 : 1);
        f.maskBits = uint16(l == kPlayer ? ~4 : l == kVehicles ? ~2 : 0xFFFF);
        return f;
    }
    b2Body* body(b2BodyType type, Vec2 at) {
        b2BodyDef d;
        d.type = type;
        d.angularDamping = type == b2_dynamicBody ? 0.05f : 0;  // what a Rigidbody starts with
        d.position.Set(at.x, at.y);
        return world.CreateBody(&d);
    }
    void fixture(b2Body* b, const b2Shape& s, int l, bool sensor = false) {
        b2FixtureDef fd;
        fd.shape = &s;
        fd.friction = 0.4f;
        fd.density = 1;
        fd.isSensor = sensor;
        fd.filter = layer(l);
        b->CreateFixture(&fd);
    }
    /// The shapes' own inertia scaled to the given mass, as a Rigidbody with a set mass has it.
    static void setMass(b2Body* b, float mass) {
        b2MassData md;
        b->GetMassData(&md);
        float centreInertia = md.I - md.mass * b2Dot(md.center, md.center);
        centreInertia *= mass / md.mass;
        md.mass = mass;
        md.I = centreInertia + md.mass * b2Dot(md.center, md.center);
        b->SetMassData(&md);
    }
    /// A box on a body at `at`, with the corners a BoxCollider gives: placed in the world and brought
    /// back into the body's frame, in its order.
    static b2PolygonShape box(Vec2 size, Vec2 at) {
        Vec2 h = size * 0.5f;
        b2Vec2 corners[4];
        const Vec2 local[4] = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
        for (int i = 0; i < 4; ++i) {
            Vec2 c = (at + local[i]) - at;
            corners[i].Set(c.x, c.y);
        }
        b2PolygonShape s;
        s.Set(corners, 4);
        return s;
    }
    static b2CircleShape circle(float r) {
        b2CircleShape s;
        s.m_radius = r;
        return s;
    }

    PlainWorld() {
        world.SetContactListener(&listener);
        body(b2_staticBody, {0, 0});  // the anchor for joints to the world

        const float wheelX[] = {-1.2f, 1.2f};
        b2Body* chassis = body(b2_dynamicBody, {0, 1.0f});
        b2Body* wheels[2];
        for (int i = 0; i < 2; ++i) wheels[i] = body(b2_dynamicBody, {wheelX[i], 0.5f});
        std::vector<b2Body*> parts;
        for (const Part& p : figure()) parts.push_back(body(b2_dynamicBody, p.at));
        for (int i = 0; i < 100; ++i) arrows.push_back(body(b2_dynamicBody, arrowStart(i)));
        std::vector<b2Body*> balls;
        for (int i = 0; i < 10; ++i) balls.push_back(body(b2_dynamicBody, ballStart(i)));

        b2Body* ground = body(b2_staticBody, {0, 0});
        auto pts = rampPoints();
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            b2EdgeShape e;
            e.SetTwoSided({pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y});
            fixture(ground, e, kGround);
        }
        for (int i = 0; i < 4; ++i)
            fixture(body(b2_staticBody, {sensorX(i), 1.5f}), box({6, 3}, {sensorX(i), 1.5f}), 0, true);
        fixture(chassis, box({3, 0.6f}, {0, 1.0f}), kVehicles);
        for (b2Body* wheel : wheels) fixture(wheel, circle(0.5f), kVehicles);
        for (size_t i = 0; i < parts.size(); ++i) {
            const Part& p = figure()[i];
            if (p.size.y == 0)
                fixture(parts[i], circle(p.size.x), kPlayer);
            else
                fixture(parts[i], box(p.size, p.at), kPlayer);
        }
        for (int i = 0; i < 100; ++i) fixture(arrows[size_t(i)], box({0.8f, 0.08f}, arrowStart(i)), 0);
        for (b2Body* b : balls) fixture(b, circle(0.5f), 0);

        setMass(chassis, 50);
        for (b2Body* wheel : wheels) setMass(wheel, 5);
        for (size_t i = 0; i < parts.size(); ++i) setMass(parts[i], figure()[i].mass);
        for (b2Body* a : arrows) setMass(a, 0.2f);
        for (b2Body* b : balls) setMass(b, 3);

        // The axis as our layer turns it out of a 90° suspension angle.
        const b2Vec2 axis(std::cos(90 * kDegToRad), std::sin(90 * kDegToRad));
        for (b2Body* wheel : wheels) {
            b2WheelJointDef wd;
            wd.bodyA = chassis;
            wd.bodyB = wheel;
            wd.localAnchorA = chassis->GetLocalPoint(wheel->GetPosition());
            wd.localAnchorB = wheel->GetLocalPoint(wheel->GetPosition());
            wd.localAxisA = chassis->GetLocalVector(axis);
            wd.enableMotor = true;
            wd.motorSpeed = -720 * kDegToRad;
            wd.maxMotorTorque = 2000;
            b2LinearStiffness(wd.stiffness, wd.damping, 4, 0.7f, chassis, wheel);
            world.CreateJoint(&wd);
        }
        for (size_t i = 0; i < parts.size(); ++i) {
            const Part& p = figure()[i];
            if (p.parent < 0) continue;
            b2RevoluteJointDef rd;
            Vec2 pivot = p.at + (p.pivot - p.at);  // where a hinge placed on the part puts it
            rd.Initialize(parts[size_t(p.parent)], parts[i], {pivot.x, pivot.y});
            rd.enableLimit = true;
            rd.lowerAngle = -40 * kDegToRad;
            rd.upperAngle = 40 * kDegToRad;
            world.CreateJoint(&rd);
        }
        for (int h : kHands) {
            b2WeldJointDef wd;
            b2Vec2 at = parts[size_t(h)]->GetWorldPoint({0, -0.2f});
            wd.Initialize(chassis, parts[size_t(h)], at);
            breakable.push_back(world.CreateJoint(&wd));
        }
    }

    void step() {
        for (b2Body* a : arrows) a->SetLinearVelocity({kArrowVelocity.x, kArrowVelocity.y});
        world.Step(kDt, 8, 3);
        for (auto it = breakable.begin(); it != breakable.end();) {
            if ((*it)->GetReactionForce(1 / kDt).Length() > kBreakForce) {
                world.DestroyJoint(*it);
                it = breakable.erase(it);
            } else {
                ++it;
            }
        }
    }
};

void BM_PlainBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<PlainWorld>();
        state.ResumeTiming();
        plainTiming.timeRun(kSteps, [&](int) { world->step(); });
        state.PauseTiming();
        plainTiming.endState = bench::endStateOf(world->world);
        world.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runOursAgainstPlain(argc, argv, BM_OurLayer, BM_PlainBox2D, oursTiming, plainTiming, kSteps);
}
