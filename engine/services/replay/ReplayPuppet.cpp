#include "engine/services/replay/ReplayPuppet.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/replay/BodySprites.h"

namespace cc {

namespace {

// Room for the placements of one step, so showing a step allocates nothing in a usual round.
constexpr size_t kPlacementsReserved = 4096;

int depthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* p = object.parent(); p; p = p->parent()) ++depth;
    return depth;
}

void showLook(SpriteRenderer& sprite, const SpriteLook& look) {
    sprite.color = look.color;
    const bool enabled = look.flags & SpriteLook::kEnabled, active = look.flags & SpriteLook::kActive;
    if (sprite.enabled() != enabled) sprite.setEnabled(enabled);
    if (sprite.gameObject().activeSelf() != active) sprite.gameObject().setActive(active);
}

}  // namespace

ReplayPuppet::ReplayPuppet(Engine& engine, const ReplayRecord& record) : record_(record), frames_(record) {
    for (Rigidbody* body : PhysicsWorld::of(engine).bodies()) {
        if (body->bodyType() == BodyType::Static) continue;
        SceneBody& scene = sceneBodies_[body->gameObject().name()].emplace_back();
        scene.body = body;
        forEachSpriteOn(body->gameObject(), [&](SpriteRenderer& sprite) { scene.sprites.push_back(&sprite); });
    }
    indexLooks();
    placements_.reserve(kPlacementsReserved);
}

void ReplayPuppet::indexLooks() {
    // Grouped by body: firstLook_[b] .. firstLook_[b + 1] in looksByBody_ are body b's look ids.
    firstLook_.assign(record_.bodyNames.size() + 1, 0);
    for (const ReplayLookOwner& owner : record_.lookOwners) ++firstLook_[owner.body + 1];
    for (size_t b = 1; b < firstLook_.size(); ++b) firstLook_[b] += firstLook_[b - 1];
    looksByBody_.resize(record_.lookOwners.size());
    std::vector<uint32_t> filled(firstLook_.begin(), firstLook_.end() - 1);
    for (uint32_t look = 0; look < record_.lookOwners.size(); ++look)
        looksByBody_[filled[record_.lookOwners[look].body]++] = look;
}

// What the step has is drawn and nothing else: a meteor not yet dropped, the TNT once it went off,
// an arrow still in its quiver are put away, and a pooled object the round sent out is brought out.
void ReplayPuppet::showOnlyBodiesPlaced() {
    for (auto& [name, bodies] : sceneBodies_)
        for (SceneBody& scene : bodies)
            if (Rigidbody* body = scene.body.get()) {
                const bool placed = scene.shownIn == shows_;
                if (body->gameObject().activeSelf() != placed) body->gameObject().setActive(placed);
            }
}

ReplayPuppet::SceneBody* ReplayPuppet::bodyFor(const std::string& name, size_t place) {
    auto named = sceneBodies_.find(name);
    if (named == sceneBodies_.end() || place >= named->second.size() || !named->second[place].body) return nullptr;
    return &named->second[place];
}

void ReplayPuppet::showLooks(const ReplayFrame& frame, uint32_t body, const SceneBody& scene) {
    for (uint32_t n = firstLook_[body]; n < firstLook_[body + 1]; ++n) {
        const uint32_t look = looksByBody_[n];
        const uint32_t place = record_.lookOwners[look].place;
        if (look < frame.looks.size() && place < scene.sprites.size())
            if (SpriteRenderer* sprite = scene.sprites[place].get()) showLook(*sprite, frame.looks[look]);
    }
}

void ReplayPuppet::show(uint32_t step) {
    const ReplayFrame& frame = frames_.at(step);
    placeOfName_.clear();
    placements_.clear();
    ++shows_;
    for (const BodyPose& pose : frame.bodies) {
        if (pose.body >= record_.bodyNames.size()) continue;
        const std::string& name = record_.bodyNames[pose.body];
        SceneBody* scene = bodyFor(name, placeOfName_[name]++);
        if (!scene) continue;
        scene->shownIn = shows_;
        GameObject& object = scene->body->gameObject();
        placements_.push_back({&object, depthOf(object), &pose});
        showLooks(frame, pose.body, *scene);
    }
    // A body under another (an arrow stuck in the figure) is placed after the one it follows, so
    // that moving the parent does not carry it off its recorded pose.
    std::stable_sort(placements_.begin(), placements_.end(),
                     [](const Placement& a, const Placement& b) { return a.depth < b.depth; });
    showOnlyBodiesPlaced();
    for (const Placement& p : placements_)
        p.object->transform().setPositionAndRotation(p.pose->position(), p.pose->degrees());
    shown_ = &frame;
}

}  // namespace cc
