// Steps the hazards' world through our physics layer and through plain Box2D with the same
// bodies, and prints the ratio of the per-step times (ours / plain) as its last line, after a line
// that says whether both worlds ended in the same state. They do not: the plain side is built in
// an order of its own and grows the blast by changing its circle in place, where our layer rebuilds
// the collider, so the two sides take different paths and the ratio is a rough one.
//
// The world: a floor, a two-wheeled vehicle driving on its motors, 100 arrows on a layer that
// ignores itself (60 in flight with their velocity set every step, 40 stuck: out of the
// simulation), 10 meteors falling onto the floor, 6 crates standing on it, and one blast circle
// that grows by 0.1 a step from 0.4 to 2.6 and is then switched off, every 60 steps again. Contact
// callbacks are on for the arrows, the meteors and the crates, as the hazards listen to them.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <vector>

#include "OursAgainstPlain.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelJoint.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "session/GameSession.h"

namespace {

using namespace cc;

// One run covers 300 × 0.02 = 6 s of simulated time, which is five whole blast cycles of 60 steps.
constexpr int kSteps = 300;
constexpr float kDt = 0.02f;
constexpr int kArrowLayer = 8, kGroundLayer = 10;
constexpr int kArrows = 100, kStuck = 40, kMeteors = 10, kCrates = 6;
constexpr int kBlastEvery = 60;
constexpr float kBlastStart = 0.4f, kBlastMax = 2.6f;
const Vec2 kArrowVelocity{-30, 0};
const Vec2 kBlastAt{14, 0.5f};

// Ten arrows to a row, with the integer division picking the row: arrow 47 starts at x = 40 + 7 ×
// 3 = 61, y = 0.6 + 4 × 1.7 = 7.4. The stuck arrows are the first kStuck indices, so they fill the
// four lowest rows and the flying ones start above them.
Vec2 arrowStart(int i) { return {40 + float(i % 10) * 3, 0.6f + float(i / 10) * 1.7f}; }
Vec2 meteorStart(int i) { return {-6 + float(i) * 4, 18 + float(i % 3) * 3}; }
// Two rows of three with gaps of 0.05 between neighbours. The floor's top is at y = 0, so a 1 × 1
// crate centred at 0.5 rests on it and the second row, at 1.5, rests on the first.
Vec2 crateAt(int i) { return {10 + float(i % 3) * 1.05f, 0.5f + float(i / 3)}; }
float blastRadius(int step) {
    const int t = step % kBlastEvery;
    return kBlastStart + 0.1f * float(t);
}
// Within a cycle the circle is on for steps 0 to 21 (radius 0.4 to 2.5) and off from step 22,
// where the radius reaches the limit, to step 59.
bool blastOn(int step) { return blastRadius(step) < kBlastMax; }

// Kept at file level because a benchmark function receives only its State: the two functions below
// fill these, and runOursAgainstPlain reads them once the benchmarks have finished.
bench::StepTiming oursTiming, plainTiming;

// ---------------------------------------------------------------- through our layer

class Listener : public Behaviour {
public:
    // Static, so the count of contact points runs on across all listeners and all worlds built in
    // the process.
    static long enters;
    static void describe(TypeInfo<Listener>&) {}
    void onCollisionEnter(const Collision& c) override { enters += c.pointCount; }
};
long Listener::enters = 0;

struct OurWorld {
    GameSession session;
    // Must stay declared after session, since members are initialised in declaration order and
    // this reference is taken from it.
    Engine& engine = session.engine();
    // Includes the stuck arrows but not the floor or the blast, which have no Rigidbody. That
    // matches the plain side, where endStateOf picks the dynamic bodies and a disabled one still
    // counts.
    std::vector<Rigidbody*> bodies;
    std::vector<Rigidbody*> flying;
    CircleCollider* blast = nullptr;

    OurWorld() {
        Layers::define(kArrowLayer, "ARROW");
        Layers::define(kGroundLayer, "GROUND");
        Physics::ignoreLayerCollision(kArrowLayer, kArrowLayer, true);

        auto& floor = make("floor", {30, -0.5f}, kGroundLayer).addBehaviour<BoxCollider>();
        floor.setSize({140, 1});

        Rigidbody& chassis = body(make("chassis", {0, 1.0f}, 0), 150);
        chassis.gameObject().addBehaviour<BoxCollider>().setSize({3, 0.6f});
        for (float x : {-1.2f, 1.2f}) {
            Rigidbody& wheel = body(make("wheel", {x, 0.5f}, 0), 8);
            wheel.gameObject().addBehaviour<CircleCollider>().setRadius(0.5f);
            auto& axle = chassis.gameObject().addBehaviour<WheelJoint>();
            axle.setConnectedBody(&wheel);
            // In the chassis's frame: its centre is at y = 1.0, so -0.5 puts the anchor at 0.5, on
            // the wheel's centre.
            axle.setAnchor({x, -0.5f});
            axle.setSuspension({0.7f, 4, 90});
            axle.setMotor({-720, 2000});
            axle.setUseMotor(true);
        }
        for (int i = 0; i < kArrows; ++i) {
            GameObject& o = make("arrow", arrowStart(i), kArrowLayer);
            Rigidbody& rb = body(o, 0.3f);
            rb.setGravityScale(0);
            rb.setFreezeRotation(true);
            o.addBehaviour<BoxCollider>().setSize({1.4f, 0.08f});
            o.addBehaviour<Listener>();
            if (i < kStuck) rb.setSimulated(false);
            else flying.push_back(&rb);
        }
        for (int i = 0; i < kMeteors; ++i) {
            GameObject& o = make("meteor", meteorStart(i), 0);
            body(o, 30).setContinuous(true);
            o.addBehaviour<CircleCollider>().setRadius(0.45f);
            o.addBehaviour<Listener>();
        }
        for (int i = 0; i < kCrates; ++i) {
            GameObject& o = make("crate", crateAt(i), 0);
            body(o, 8);
            o.addBehaviour<BoxCollider>().setSize({1, 1});
            o.addBehaviour<Listener>();
        }
        GameObject& b = make("blast", kBlastAt, 0);
        blast = &b.addBehaviour<CircleCollider>();
        blast->setRadius(kBlastStart);
        // Comes last, when all bodies, colliders and joints have been added, and still within the
        // construction that the benchmark leaves untimed.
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
    void step(int i) {
        for (Rigidbody* a : flying) a->setVelocity(kArrowVelocity);
        const bool on = blastOn(i);
        // Switched only on a change, at steps 0 to 21 and 22 to 59 of a cycle. When the circle
        // comes back at step 60 it still has the radius 2.5 set at step 21, so the new radius has
        // to be set before fixedStep.
        if (on != blast->enabled()) blast->setEnabled(on);
        if (on) blast->setRadius(blastRadius(i));
        PhysicsWorld::of(engine).fixedStep(kDt);
    }
};

void BM_OurLayer(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<OurWorld>();
        state.ResumeTiming();
        oursTiming.timeRun(kSteps, [&](int i) { world->step(i); });
        state.PauseTiming();
        // Read before world.reset(), because the pointers in bodies refer to objects that belong
        // to that world.
        oursTiming.endState = bench::endStateOf(world->bodies);
        world.reset();
        state.ResumeTiming();
    }
}

// ---------------------------------------------------------------- through plain Box2D

struct PlainListener : b2ContactListener {
    long begins = 0;
    void BeginContact(b2Contact* c) override {
        b2WorldManifold wm;
        c->GetWorldManifold(&wm);
        b2Vec2 p = wm.points[0];
        b2Vec2 v = c->GetFixtureB()->GetBody()->GetLinearVelocityFromWorldPoint(p) -
                   c->GetFixtureA()->GetBody()->GetLinearVelocityFromWorldPoint(p);
        // The comparison adds 0 at any speed the bodies reach. It makes the sum depend on v, so
        // the velocity computation is not dead code that could be dropped.
        begins += c->GetManifold()->pointCount + (v.x > 1e30f);
    }
};

struct PlainWorld {
    b2World world{b2Vec2(0, -9.81f)};
    PlainListener listener;
    std::vector<b2Body*> flying;
    b2Body* blastBody = nullptr;
    b2Fixture* blast = nullptr;

    static b2Filter layer(int l) {
        b2Filter f;
        f.categoryBits = uint16(l == kArrowLayer ? 2 : 1);
        // Arrows have category 2 and a mask without that bit, so they pass through one another and
        // still meet category 1, which stands for both the ground layer and layer 0.
        f.maskBits = uint16(l == kArrowLayer ? ~2 : 0xFFFF);
        return f;
    }
    b2Body* body(b2BodyType type, Vec2 at) {
        b2BodyDef d;
        d.type = type;
        d.angularDamping = type == b2_dynamicBody ? 0.05f : 0;
        d.position.Set(at.x, at.y);
        return world.CreateBody(&d);
    }
    b2Fixture* fixture(b2Body* b, const b2Shape& s, int l, float mass) {
        b2FixtureDef fd;
        fd.shape = &s;
        fd.friction = 0.4f;
        fd.filter = layer(l);
        if (mass > 0) {
            b2MassData md;
            s.ComputeMass(&md, 1);
            // The mass at density 1 equals the shape's area, so this density gives the requested
            // mass: an arrow of 1.4 × 0.08 has area 0.112 and gets 0.3 / 0.112 ≈ 2.68. With mass
            // 0, as for the static bodies, the density stays at its default of 0.
            fd.density = mass / md.mass;
        }
        // CreateFixture clones the shape, which is why callers can pass temporaries from box() and
        // circle().
        return b->CreateFixture(&fd);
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
        // Box2D keeps just the pointer, so the listener is a member and lives as long as the
        // world.
        world.SetContactListener(&listener);
        fixture(body(b2_staticBody, {30, -0.5f}), box({140, 1}), kGroundLayer, 0);
        b2Body* chassis = body(b2_dynamicBody, {0, 1.0f});
        fixture(chassis, box({3, 0.6f}), 0, 150);
        for (float x : {-1.2f, 1.2f}) {
            b2Body* wheel = body(b2_dynamicBody, {x, 0.5f});
            fixture(wheel, circle(0.5f), 0, 8);
            b2WheelJointDef wd;
            // The joint also stops the pair colliding, Box2D's default for connected bodies. That
            // is needed here: the wheel's top is at y = 1.0, above the chassis's underside at 0.7.
            wd.Initialize(chassis, wheel, wheel->GetPosition(), b2Vec2(0, 1));
            wd.enableMotor = true;
            wd.motorSpeed = -720 * kDegToRad;
            wd.maxMotorTorque = 2000;
            // Turns 4 Hz and a damping ratio of 0.7 into stiffness and damping from the two
            // bodies' masses, so both must have their fixtures by now.
            b2LinearStiffness(wd.stiffness, wd.damping, 4, 0.7f, chassis, wheel);
            world.CreateJoint(&wd);
        }
        for (int i = 0; i < kArrows; ++i) {
            b2Body* b = body(b2_dynamicBody, arrowStart(i));
            b->SetGravityScale(0);
            b->SetFixedRotation(true);
            fixture(b, box({1.4f, 0.08f}), kArrowLayer, 0.3f);
            if (i < kStuck) b->SetEnabled(false);
            else flying.push_back(b);
        }
        for (int i = 0; i < kMeteors; ++i) {
            b2Body* b = body(b2_dynamicBody, meteorStart(i));
            b->SetBullet(true);
            fixture(b, circle(0.45f), 0, 30);
        }
        for (int i = 0; i < kCrates; ++i) fixture(body(b2_dynamicBody, crateAt(i)), box({1, 1}), 0, 8);
        blastBody = body(b2_staticBody, kBlastAt);
        blast = fixture(blastBody, circle(kBlastStart), 0, 0);
    }

    void step(int i) {
        // Set afresh before each step, so whatever a collision took from an arrow's speed is
        // restored; at -30 it covers 0.6 units a step.
        for (b2Body* a : flying) a->SetLinearVelocity({kArrowVelocity.x, kArrowVelocity.y});
        const bool on = blastOn(i);
        if (on != blastBody->IsEnabled()) blastBody->SetEnabled(on);
        if (on) {
            // Alters the fixture's own clone of the shape. It has to come before SetTransform,
            // which recomputes the proxy's bounds from the shape as it is then.
            blast->GetShape()->m_radius = blastRadius(i);
            blastBody->SetTransform(blastBody->GetPosition(), 0);  // a static body's proxy follows only so
        }
        world.Step(kDt, 8, 3);
    }
};

void BM_PlainBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<PlainWorld>();
        state.ResumeTiming();
        plainTiming.timeRun(kSteps, [&](int i) { world->step(i); });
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
