// Steps one representative round's world through our physics layer and through plain Box2D with
// the same bodies, and prints the ratio of the per-step times (ours / plain) as its last line.
//
// The world: ramps of ground, a figure of a root and 11 hinged parts seated on a two-wheeled
// vehicle (wheel motors on, hands welded to the chassis, figure and vehicle ignoring each other),
// 100 arrows whose velocity is set every step, 10 falling balls, four trigger areas; contact
// callbacks and break checks on. Each benchmark iteration builds the world (not timed) and runs
// kSteps steps (timed).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "OursAgainstPlain.h"
#include "engine/EngineTypes.h"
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
    Engine engine;
    std::vector<Rigidbody*> arrows;

    OurWorld() {
        registerEngineTypes(engine.types());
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
    ~OurWorld() { Physics::resetLayerCollisions(); }

    GameObject& make(const char* name, Vec2 at, int layer) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        return o;
    }
    Rigidbody& body(GameObject& o, float mass) {
        auto& rb = o.addBehaviour<Rigidbody>();
        rb.setMass(mass);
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
    void fixture(b2Body* b, const b2Shape& s, int l, float mass, bool sensor = false) {
        b2FixtureDef fd;
        fd.shape = &s;
        fd.friction = 0.4f;
        fd.isSensor = sensor;
        fd.filter = layer(l);
        if (mass > 0) {
            b2MassData md;
            s.ComputeMass(&md, 1);
            fd.density = mass / md.mass;
        }
        b->CreateFixture(&fd);
    }
    static b2PolygonShape box(Vec2 size) {
        b2PolygonShape s;
        s.SetAsBox(size.x / 2, size.y / 2);
        return s;
    }
    static b2CircleShape circle(float r) {
        b2CircleShape s;
        s.m_radius = r;
        return s;
    }

    PlainWorld() {
        world.SetContactListener(&listener);
        b2Body* ground = body(b2_staticBody, {0, 0});
        auto pts = rampPoints();
        for (size_t i = 0; i + 1 < pts.size(); ++i) {
            b2EdgeShape e;
            e.SetTwoSided({pts[i].x, pts[i].y}, {pts[i + 1].x, pts[i + 1].y});
            fixture(ground, e, kGround, 0);
        }
        for (int i = 0; i < 4; ++i) fixture(body(b2_staticBody, {sensorX(i), 1.5f}), box({6, 3}), 0, 0, true);

        b2Body* chassis = body(b2_dynamicBody, {0, 1.0f});
        fixture(chassis, box({3, 0.6f}), kVehicles, 50);
        for (float x : {-1.2f, 1.2f}) {
            b2Body* wheel = body(b2_dynamicBody, {x, 0.5f});
            fixture(wheel, circle(0.5f), kVehicles, 5);
            b2WheelJointDef wd;
            wd.Initialize(chassis, wheel, wheel->GetPosition(), b2Vec2(0, 1));
            wd.enableMotor = true;
            wd.motorSpeed = -720 * kDegToRad;
            wd.maxMotorTorque = 2000;
            b2LinearStiffness(wd.stiffness, wd.damping, 4, 0.7f, chassis, wheel);
            world.CreateJoint(&wd);
        }
        std::vector<b2Body*> parts;
        for (const Part& p : figure()) {
            b2Body* b = body(b2_dynamicBody, p.at);
            if (p.size.y == 0)
                fixture(b, circle(p.size.x), kPlayer, p.mass);
            else
                fixture(b, box(p.size), kPlayer, p.mass);
            if (p.parent >= 0) {
                b2RevoluteJointDef rd;
                rd.Initialize(parts[size_t(p.parent)], b, {p.pivot.x, p.pivot.y});
                rd.enableLimit = true;
                rd.lowerAngle = -40 * kDegToRad;
                rd.upperAngle = 40 * kDegToRad;
                world.CreateJoint(&rd);
            }
            parts.push_back(b);
        }
        for (int h : kHands) {
            b2WeldJointDef wd;
            b2Vec2 at = parts[size_t(h)]->GetWorldPoint({0, -0.2f});
            wd.Initialize(chassis, parts[size_t(h)], at);
            breakable.push_back(world.CreateJoint(&wd));
        }
        for (int i = 0; i < 100; ++i) {
            b2Body* b = body(b2_dynamicBody, arrowStart(i));
            fixture(b, box({0.8f, 0.08f}), 0, 0.2f);
            arrows.push_back(b);
        }
        for (int i = 0; i < 10; ++i) fixture(body(b2_dynamicBody, ballStart(i)), circle(0.5f), 0, 3);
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
        world.reset();
        state.ResumeTiming();
    }
}

}  // namespace

int main(int argc, char** argv) {
    return bench::runOursAgainstPlain(argc, argv, BM_OurLayer, BM_PlainBox2D, oursTiming, plainTiming, kSteps);
}
