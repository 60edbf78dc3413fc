#include "engine/services/replay/ReplayPuppet.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cc {

ReplayPuppet::ReplayPuppet(Engine& engine, const ReplayRecord& record)
    : record_(record), frames_(record), byId_(record.bodyNames.size()), matched_(record.bodyNames.size(), false) {
    for (Rigidbody* body : PhysicsWorld::of(engine).bodies())
        if (body->bodyType() != BodyType::Static) sceneBodies_[body->gameObject().name()].push_back(body);
}

Rigidbody* ReplayPuppet::bodyFor(uint32_t id, size_t place) {
    if (id >= byId_.size()) return nullptr;
    if (!matched_[id]) {
        matched_[id] = true;
        auto named = sceneBodies_.find(record_.bodyNames[id]);
        if (named != sceneBodies_.end() && place < named->second.size()) byId_[id] = named->second[place];
    }
    return byId_[id].get();
}

void ReplayPuppet::show(uint32_t step) {
    const ReplayFrame& frame = frames_.at(step);
    placeOfName_.clear();
    for (const BodyPose& pose : frame.bodies) {
        if (pose.body >= record_.bodyNames.size()) continue;
        const size_t place = placeOfName_[record_.bodyNames[pose.body]]++;
        if (Rigidbody* body = bodyFor(pose.body, place))
            body->transform().setPositionAndRotation(pose.position(), pose.degrees());
    }
    shown_ = &frame;
}

}  // namespace cc
