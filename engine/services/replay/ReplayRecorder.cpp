#include "engine/services/replay/ReplayRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/replay/BodySprites.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayStepCodec.h"

namespace cc {

namespace {

// What begin() reserves, and how much more the step stream takes each time it runs short: about
// a minute of a busy round, so a round grows it a few times at most.
constexpr size_t kStreamBlock = size_t(4) << 20;
constexpr size_t kBodiesReserved = 4096;
constexpr size_t kLooksReserved = 8192;
constexpr size_t kSecondsReserved = 3600;
constexpr size_t kMarksReserved = 4096;
constexpr size_t kViewsReserved = 50 * 60 * 10;  // ten minutes of steps
// The most bytes one body takes in a step (id or gap, x, y, angle as varints), one look (its gap
// and the look), and a step's own bytes.
constexpr size_t kMaxBytesPerBody = 4 * 10;
constexpr size_t kMaxBytesPerLook = 10 + 4 * 4 + 1;
constexpr size_t kMaxBytesPerStep = 1 + 5 * 10;

// Rounded to the nearest (lrint, in the default rounding mode every build runs in): one instruction,
// where lround is a library call, and a step records many.
uint16_t quantisedAngle(float degrees) {
    return uint16_t(std::lrint(double(degrees) * (65536.0 / 360.0)) & 0xffff);  // a whole turn is 65536
}

int32_t millimetres(float metres) { return int32_t(std::lrint(double(metres) * 1000.0)); }

uint32_t quantisedTimeScale(float scale) { return uint32_t(std::lrint(double(std::max(scale, 0.0f)) * 65536.0)); }

uint64_t keyOf(const Rigidbody& body) { return (uint64_t(body.handle().index) << 32) | body.handle().generation; }

SpriteLook lookOf(const SpriteRenderer& sprite) {
    return {sprite.color, uint8_t((sprite.enabled() ? SpriteLook::kEnabled : 0) |
                                  (sprite.gameObject().activeSelf() ? SpriteLook::kActive : 0))};
}

}  // namespace

// The world joins the engine first if it has not yet, so that the recorder's step follows the
// world's in every fixed step.
ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) { PhysicsWorld::of(engine); }

void ReplayRecorder::begin() {
    record_ = ReplayRecord{};
    const float step = engine_.time().fixedDeltaTime();
    record_.header.stepSeconds = step;
    record_.keyframeSteps = uint32_t(std::max(1L, std::lround(1.0 / double(step))));
    record_.steps.reserve(kStreamBlock);
    record_.bodyNames.reserve(kBodiesReserved);
    record_.secondHashes.reserve(kSecondsReserved);
    record_.marks.reserve(kMarksReserved);
    record_.cameras.reserve(kViewsReserved);
    viewsNoted_ = 0;
    ids_.clear();
    ids_.reserve(kBodiesReserved);
    bodyLooks_.clear();
    bodyLooks_.reserve(kBodiesReserved);
    lookSprites_.clear();
    lookSprites_.reserve(kLooksReserved);
    record_.lookOwners.reserve(kLooksReserved);
    hints_.bodies.reserve(kBodiesReserved);
    hints_.looks.reserve(kLooksReserved);
    lookBodies_.clear();
    lookBodies_.reserve(kBodiesReserved);
    for (std::vector<SeenBody>* seen : {&seen_, &previousSeen_}) {
        seen->clear();
        seen->reserve(kBodiesReserved);
    }
    for (ReplayFrame& f : frames_) {
        f.bodies.clear();
        f.bodies.reserve(kBodiesReserved);
        f.looks.clear();
        f.looks.reserve(kLooksReserved);
    }
    recording_ = true;
}

void ReplayRecorder::mark(ReplayMarkKind kind, int32_t value) {
    if (recording_) record_.marks.push_back({record_.header.steps, kind, value});
}

uint32_t ReplayRecorder::idOf(const Rigidbody& body, size_t index) {
    // Bodies mostly stay in the world's order from one step to the next: the same place, the same id.
    const uint64_t key = keyOf(body);
    const ReplayFrame& previous = frames_[current_];
    if (index < previousSeen_.size() && previousSeen_[index].key == key) return previous.bodies[index].body;
    auto at = std::lower_bound(ids_.begin(), ids_.end(), key, [](const auto& e, uint64_t k) { return e.first < k; });
    if (at != ids_.end() && at->first == key) return at->second;
    const uint32_t id = uint32_t(record_.bodyNames.size());
    record_.bodyNames.push_back(body.gameObject().name());
    ids_.insert(at, {key, id});
    addLooks(body, id);
    return id;
}

void ReplayRecorder::addLooks(const Rigidbody& body, uint32_t id) {
    const size_t first = lookSprites_.size();
    forEachSpriteOn(body.gameObject(), [&](SpriteRenderer& sprite) {
        record_.lookOwners.push_back({id, uint32_t(lookSprites_.size() - first)});
        lookSprites_.push_back({sprite.handle(), &sprite});
    });
    bodyLooks_.push_back({uint32_t(first), uint32_t(lookSprites_.size() - first)});
}

BodyPose ReplayRecorder::poseOf(const Rigidbody& body, uint32_t id) {
    // A body out of the simulation (an arrow stuck in the figure) is drawn where its transform is,
    // which may follow a parent; the body's own pose stays where it left the simulation.
    const Vec2 p = body.simulated() ? body.position() : body.transform().position();
    const float degrees = body.simulated() ? body.rotation() : body.transform().rotation();
    return {id, millimetres(p.x), millimetres(p.y), quantisedAngle(degrees)};
}

void ReplayRecorder::noteBodies(ReplayFrame& frame, const ReplayFrame& previous, bool keyframe) {
    hints_.bodies.clear();
    lookBodies_.clear();
    PhysicsWorld* physics = engine_.system<PhysicsWorld>();
    const std::vector<Rigidbody*>* bodies = physics ? &physics->bodies() : nullptr;
    // Written in place, a step being mostly the last one again: room for every body of the world.
    const size_t most = bodies ? bodies->size() : 0;
    frame.bodies.resize(most);
    seen_.resize(most);
    size_t count = 0;
    const size_t previousCount = previousSeen_.size();
    // Bodies of one parent come together (arrows in their tower): its version is summed once.
    const GameObject* lastParent = nullptr;
    uint64_t lastParentVersion = 0;
    for (size_t n = 0; n < most; ++n) {
        const Rigidbody& body = *(*bodies)[n];
        if (body.bodyType() == BodyType::Static || !body.gameObject().activeInHierarchy()) continue;  // not drawn
        const size_t index = count++;
        SeenBody& seen = seen_[index];
        const GameObject* parent = body.gameObject().parent();
        if (parent != lastParent) {
            lastParent = parent;
            lastParentVersion = parent ? parent->transform().version() : 0;
        }
        seen = {keyOf(body), body.transform().ownVersion() + lastParentVersion, parent};
        // Neither the body nor anything above it moved since the last step: the physics writes a
        // body back only when it is awake, and game code that moves one moves its transform.
        const bool still = index < previousCount && previousSeen_[index] == seen;
        if (still) {
            frame.bodies[index] = previous.bodies[index];
        } else {
            frame.bodies[index] = poseOf(body, idOf(body, index));
            hints_.bodies.push_back(uint32_t(index));
        }
        // A prop waiting out of the simulation (an arrow in its quiver) keeps its looks while it
        // waits; they are read again at each keyframe.
        if (!still || body.simulated() || keyframe) lookBodies_.push_back(uint32_t(index));
    }
    frame.bodies.resize(count);
    seen_.resize(count);
}

void ReplayRecorder::noteLooks(ReplayFrame& frame, const ReplayFrame& previous) {
    frame.looks = previous.looks;
    frame.looks.resize(lookSprites_.size(), SpriteLook{{0, 0, 0, 0}, 0});
    hints_.looks.clear();
    for (uint32_t index : lookBodies_) {
        const LookRange range = bodyLooks_[frame.bodies[index].body];
        for (uint32_t look = range.first; look < range.first + range.count; ++look) {
            const LookSprite& sprite = lookSprites_[look];
            if (!HandleTable::resolve(sprite.handle)) continue;  // gone with its object: as it last looked
            const SpriteLook now = lookOf(*sprite.sprite);
            if (now == frame.looks[look]) continue;
            frame.looks[look] = now;
            hints_.looks.push_back(look);
        }
    }
    std::sort(hints_.looks.begin(), hints_.looks.end());
}

void ReplayRecorder::reserveRoomForStep(size_t bodies) {
    std::vector<uint8_t>& stream = record_.steps;
    const size_t need = kMaxBytesPerStep + bodies * kMaxBytesPerBody + lookSprites_.size() * kMaxBytesPerLook;
    if (stream.capacity() - stream.size() < need) stream.reserve(stream.capacity() + std::max(kStreamBlock, need));
}

void ReplayRecorder::fixedStep(float) {
    if (!recording_) return;
    ReplayFrame& previous = frames_[current_];
    ReplayFrame& frame = frames_[1 - current_];
    frame.step = record_.header.steps;
    frame.timeScale = quantisedTimeScale(engine_.time().timeScale);
    const bool keyframe = frame.step % record_.keyframeSteps == 0;
    noteBodies(frame, previous, keyframe);
    seen_.swap(previousSeen_);
    noteLooks(frame, previous);
    reserveRoomForStep(frame.bodies.size());
    const size_t start = record_.steps.size();
    ByteWriter out(record_.steps);
    replay_steps::write(out, previous, frame, keyframe, hints_);
    if (keyframe)
        record_.secondHashes.push_back(
            ReplayFrames::keyframeHash(record_.steps.data() + start, record_.steps.size() - start));
    // Until its frame's cameras have moved, a step has the view of the step before.
    record_.cameras.push_back(record_.cameras.empty() ? ReplayCameraView{} : record_.cameras.back());
    ++record_.header.steps;
    current_ = 1 - current_;
}

void ReplayRecorder::lateFrame() {
    if (!recording_ || viewsNoted_ == record_.cameras.size()) return;
    const Camera* camera = Camera::main(engine_);
    if (!camera) return;
    const Vec2 centre = camera->drawnCentre();
    const ReplayCameraView view{millimetres(centre.x), millimetres(centre.y), millimetres(camera->drawnHalfHeight())};
    for (; viewsNoted_ < record_.cameras.size(); ++viewsNoted_) record_.cameras[viewsNoted_] = view;
}

}  // namespace cc
