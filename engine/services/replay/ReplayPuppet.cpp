#include "engine/services/replay/ReplayPuppet.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cc {

ReplayPuppet::ReplayPuppet(Engine& engine, const ReplayRecord& record) : record_(record), frames_(record) {
    for (Rigidbody* body : PhysicsWorld::of(engine).bodies())
        if (body->bodyType() != BodyType::Static) sceneBodies_[body->gameObject().name()].push_back(body);
}

Rigidbody* ReplayPuppet::bodyFor(const std::string& name, size_t place) const {
    auto named = sceneBodies_.find(name);
    return named != sceneBodies_.end() && place < named->second.size() ? named->second[place].get() : nullptr;
}

void ReplayPuppet::show(uint32_t step) {
    const ReplayFrame& frame = frames_.at(step);
    placeOfName_.clear();
    for (const BodyPose& pose : frame.bodies) {
        if (pose.body >= record_.bodyNames.size()) continue;
        const std::string& name = record_.bodyNames[pose.body];
        if (Rigidbody* body = bodyFor(name, placeOfName_[name]++))
            body->transform().setPositionAndRotation(pose.position(), pose.degrees());
    }
    shown_ = &frame;
}

}  // namespace cc
