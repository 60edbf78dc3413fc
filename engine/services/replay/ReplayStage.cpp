/*
 * Poses a loaded scene from recorded frames. Construction pairs body ids with scene objects by
 * name, then sorts the paired ids by depth, which has to come second because it reads the pairs.
 * From then on show() only looks up poses by id and writes transforms. The stage keeps plain
 * pointers to the objects, so they must outlive its use.
 */
#include "engine/services/replay/ReplayStage.h"

#include <algorithm>
#include <map>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace cc {

namespace {

int depthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* p = object.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

ReplayStage::ReplayStage(Engine& engine, const ReplayRecord& record, const ReplayFrame& start) {
    match(engine, record.bodyNames, start);
    orderParentsFirst();
}

void ReplayStage::match(Engine& engine, const std::vector<std::string>& names, const ReplayFrame& start) {
    std::map<std::string, std::vector<Rigidbody*>> byName;
    for (Rigidbody* body : PhysicsWorld::of(engine).bodies())
        if (body->bodyType() != BodyType::Static && body->gameObject().activeInHierarchy())
            byName[body->gameObject().name()].push_back(body);
    // How many bodies of each name are used up: with two poses named "Wheel", the first takes the
    // scene's first Wheel, the second the next.
    std::map<std::string, size_t> taken;
    objects_.assign(names.size(), nullptr);
    for (const BodyPose& pose : start.bodies) {
        const uint32_t id = pose.body;
        if (id >= names.size()) continue;
        auto bodies = byName.find(names[id]);
        if (bodies == byName.end()) continue;
        size_t& next = taken[names[id]];
        if (next >= bodies->second.size()) continue;
        Rigidbody* body = bodies->second[next++];
        body->setSimulated(false);
        objects_[id] = &body->gameObject();
    }
}

void ReplayStage::orderParentsFirst() {
    for (uint32_t id = 0; id < objects_.size(); ++id)
        if (objects_[id]) order_.push_back(id);
    // A parent moved after its child would carry the child off its recorded pose.
    std::stable_sort(order_.begin(), order_.end(),
                     [this](uint32_t a, uint32_t b) { return depthOf(*objects_[a]) < depthOf(*objects_[b]); });
}

void ReplayStage::show(const ReplayFrame& frame) {
    // Rebuilt on each call, since the pointers lead into the frame passed in; a matched body that
    // the frame lacks stays where it was.
    poseOf_.assign(objects_.size(), nullptr);
    for (const BodyPose& pose : frame.bodies)
        if (pose.body < poseOf_.size()) poseOf_[pose.body] = &pose;
    for (uint32_t id : order_)
        if (const BodyPose* pose = poseOf_[id])
            objects_[id]->transform().setPositionAndRotation(pose->position(), pose->degrees());
}

}  // namespace cc
