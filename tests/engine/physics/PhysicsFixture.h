#pragma once
// A tiny physics scene built in code: an engine with the engine types, a fixed step of 1/60 s run
// one per frame, helpers that make grounds, boxes and balls, and a listener behaviour that writes
// down every physics callback with the step it came in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"

namespace cc::test {

struct PhysicsEvent {
    std::string kind;   // "enter", "stay", "tstay", "texit", "break"
    std::string other;  // name of the other side's object (the joint's object for "break")
    long step = 0;
    Vec2 relativeVelocity;
    Vec2 normal;
    int pointCount = 0;
};

/// Writes down every physics callback its object hears. `onEnter` and `onExit` let a test act
/// inside one.
class PhysicsListener : public Behaviour {
public:
    std::vector<PhysicsEvent> events;
    std::function<void(const Collision&)> onEnter;
    std::function<void(Collider&)> onExit;
    float speedBeforeStep = 0;  // the body's speed as fixedUpdate saw it, before the last step

    static void describe(TypeInfo<PhysicsListener>&) {}

    int count(const std::string& kind) const {
        int n = 0;
        for (auto& e : events) n += e.kind == kind;
        return n;
    }
    std::vector<PhysicsEvent> only(const std::string& kind) const {
        std::vector<PhysicsEvent> out;
        for (auto& e : events)
            if (e.kind == kind) out.push_back(e);
        return out;
    }

    void onCollisionEnter(const Collision& c) override {
        record("enter", c);
        if (onEnter) onEnter(c);
    }
    void onCollisionStay(const Collision& c) override { record("stay", c); }
    void onTriggerStay(Collider& other) override { note("tstay", other.gameObject().name()); }
    void onTriggerExit(Collider& other) override {
        note("texit", other.gameObject().name());
        if (onExit) onExit(other);
    }
    void onJointBreak(Joint& j) override { note("break", j.gameObject().name()); }

protected:
    void fixedUpdate() override {
        if (auto* rb = gameObject().getBehaviour<Rigidbody>()) speedBeforeStep = rb->velocity().length();
    }

private:
    long step() const { return engine().time().fixedStepCount; }
    void note(const char* kind, const std::string& other) {
        PhysicsEvent e;
        e.kind = kind;
        e.other = other;
        e.step = step();
        events.push_back(e);
    }
    void record(const char* kind, const Collision& c) {
        events.push_back({kind, c.gameObject->name(), step(), c.relativeVelocity, c.normal, c.pointCount});
    }
};

class PhysicsScene : public ::testing::Test {
protected:
    static constexpr double kStep = 1.0 / 60.0;

    PhysicsScene() {
        registerEngineTypes(engine.types());
        engine.types().add<PhysicsListener>("PhysicsListener");
        engine.time().setFixedDeltaTime(float(kStep));
    }
    ~PhysicsScene() override { Physics::resetLayerCollisions(); }

    /// Runs n frames of one fixed step each.
    void steps(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }
    long stepCount() { return engine.time().fixedStepCount; }
    PhysicsWorld& world() { return PhysicsWorld::of(engine); }

    GameObject& object(const std::string& name, Vec2 at, int layer = 0) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        return o;
    }
    /// A static box whose top is at y = top.
    BoxCollider& ground(const std::string& name = "ground", float top = 0, float width = 40, int layer = 0) {
        GameObject& o = object(name, {0, top - 0.5f}, layer);
        auto& box = o.addBehaviour<BoxCollider>();
        box.setSize({width, 1});
        return box;
    }
    Rigidbody& box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, int layer = 0) {
        GameObject& o = object(name, at, layer);
        auto& rb = o.addBehaviour<Rigidbody>();
        o.addBehaviour<BoxCollider>().setSize(size);
        return rb;
    }
    Rigidbody& ball(const std::string& name, Vec2 at, float radius = 0.5f, int layer = 0) {
        GameObject& o = object(name, at, layer);
        auto& rb = o.addBehaviour<Rigidbody>();
        o.addBehaviour<CircleCollider>().setRadius(radius);
        return rb;
    }
    PhysicsListener& listen(GameObject& o) { return o.addBehaviour<PhysicsListener>(); }

    Engine engine;
};

}  // namespace cc::test
