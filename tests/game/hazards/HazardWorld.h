#pragma once
// A floor and the hazards' own templates, on the headless clock: one fixed step of 0.02 s per
// frame of 1/50 s.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "game/core/BadLogic.h"
#include "session/GameSession.h"

namespace cc::test {

class HazardWorld {
public:
    static constexpr double kFrame = 1.0 / 50;

    HazardWorld() {
        floor = &engine.createObject("Floor");
        floor->setTag("PLATFORM");
        floor->setLayer(Layers::indexOf("GROUND"));
        auto& box = floor->addBehaviour<BoxCollider>();
        box.setSize({60, 1});
        box.setOffset({0, -0.5f});
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    void seconds(double s) { frames(int(s / kFrame + 0.5)); }

    /// A loose dynamic box of `size` at `at`, optionally on a named layer.
    Rigidbody& box(const std::string& name, Vec2 at, Vec2 size = {0.5f, 0.5f}, const char* layer = nullptr) {
        GameObject& o = engine.createObject(name);
        o.transform().setPosition(at);
        if (layer) o.setLayer(Layers::indexOf(layer));
        Rigidbody& body = o.addBehaviour<Rigidbody>();
        o.addBehaviour<BoxCollider>().setSize(size);
        return body;
    }

    GameSession session;
    Engine& engine = session.engine();
    GameObject* floor = nullptr;
};

}  // namespace cc::test
