#include "engine/services/replay/ReplayRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayStepCodec.h"

namespace cc {

namespace {

// What begin() reserves, and how much more the step stream takes each time it runs short: about
// a minute of a busy round, so a round grows it a few times at most.
constexpr size_t kStreamBlock = size_t(4) << 20;
constexpr size_t kBodiesReserved = 4096;
constexpr size_t kSecondsReserved = 3600;
constexpr size_t kMarksReserved = 4096;
// The most bytes one body takes in a step (id, x, y, angle as varints) and a step's own bytes.
constexpr size_t kMaxBytesPerBody = 4 * 10;
constexpr size_t kMaxBytesPerStep = 1 + 2 * 10;

// Rounded to the nearest (lrint, in the default rounding mode every build runs in): one instruction,
// where lround is a library call, and a step records many.
uint16_t quantisedAngle(float degrees) {
    return uint16_t(std::lrint(double(degrees) * (65536.0 / 360.0)) & 0xffff);  // a whole turn is 65536
}

int32_t millimetres(float metres) { return int32_t(std::lrint(double(metres) * 1000.0)); }

uint32_t quantisedTimeScale(float scale) { return uint32_t(std::lrint(double(std::max(scale, 0.0f)) * 65536.0)); }

uint64_t keyOf(const Rigidbody& body) { return (uint64_t(body.handle().index) << 32) | body.handle().generation; }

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
    ids_.clear();
    ids_.reserve(kBodiesReserved);
    for (std::vector<SeenBody>* seen : {&seen_, &previousSeen_}) {
        seen->clear();
        seen->reserve(kBodiesReserved);
    }
    for (ReplayFrame& f : frames_) {
        f.bodies.clear();
        f.bodies.reserve(kBodiesReserved);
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
    return id;
}

BodyPose ReplayRecorder::unsimulatedPose(const Rigidbody& body, const SeenBody& seen, size_t index) const {
    // A body out of the simulation (an arrow stuck in the figure) is drawn where its transform is,
    // which may follow a parent; the body's own pose stays where it left the simulation.
    if (index < previousSeen_.size()) {
        const SeenBody& was = previousSeen_[index];
        if (was.key == seen.key && was.version == seen.version && was.parent == seen.parent)
            return frames_[current_].bodies[index];
    }
    const Vec2 p = body.transform().position();
    return {0, millimetres(p.x), millimetres(p.y), quantisedAngle(body.transform().rotation())};
}

void ReplayRecorder::reserveRoomForStep(size_t bodies) {
    std::vector<uint8_t>& stream = record_.steps;
    const size_t need = kMaxBytesPerStep + bodies * kMaxBytesPerBody;
    if (stream.capacity() - stream.size() < need) stream.reserve(stream.capacity() + std::max(kStreamBlock, need));
}

void ReplayRecorder::fixedStep(float) {
    if (!recording_) return;
    PhysicsWorld* physics = engine_.system<PhysicsWorld>();
    ReplayFrame& previous = frames_[current_];
    ReplayFrame& frame = frames_[1 - current_];
    frame.step = record_.header.steps;
    frame.timeScale = quantisedTimeScale(engine_.time().timeScale);
    frame.bodies.clear();
    seen_.clear();
    if (physics) {
        for (const Rigidbody* body : physics->bodies()) {
            if (body->bodyType() == BodyType::Static || !body->gameObject().activeInHierarchy()) continue;  // not drawn
            const size_t index = frame.bodies.size();
            const uint32_t id = idOf(*body, index);
            SeenBody seen{keyOf(*body), 0, body->gameObject().parent()};
            if (body->simulated()) {
                const Vec2 p = body->position();
                frame.bodies.push_back({id, millimetres(p.x), millimetres(p.y), quantisedAngle(body->rotation())});
            } else {
                seen.version = body->transform().version();
                BodyPose pose = unsimulatedPose(*body, seen, index);
                pose.body = id;
                frame.bodies.push_back(pose);
            }
            seen_.push_back(seen);
        }
    }
    seen_.swap(previousSeen_);
    reserveRoomForStep(frame.bodies.size());
    const size_t start = record_.steps.size();
    const bool keyframe = frame.step % record_.keyframeSteps == 0;
    ByteWriter out(record_.steps);
    replay_steps::write(out, previous, frame, keyframe);
    if (keyframe)
        record_.secondHashes.push_back(
            ReplayFrames::keyframeHash(record_.steps.data() + start, record_.steps.size() - start));
    ++record_.header.steps;
    current_ = 1 - current_;
}

}  // namespace cc
