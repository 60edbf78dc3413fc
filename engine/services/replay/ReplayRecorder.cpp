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

ReplayRecorder::ReplayRecorder(Engine& engine) : engine_(engine) {}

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
    for (std::vector<uint64_t>* keys : {&keys_, &previousKeys_}) {
        keys->clear();
        keys->reserve(kBodiesReserved);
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
    if (index < previousKeys_.size() && previousKeys_[index] == key) return previous.bodies[index].body;
    auto at = std::lower_bound(ids_.begin(), ids_.end(), key, [](const auto& e, uint64_t k) { return e.first < k; });
    if (at != ids_.end() && at->first == key) return at->second;
    const uint32_t id = uint32_t(record_.bodyNames.size());
    record_.bodyNames.push_back(body.gameObject().name());
    ids_.insert(at, {key, id});
    return id;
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
    keys_.clear();
    if (physics) {
        for (const Rigidbody* body : physics->bodies()) {
            if (body->bodyType() == BodyType::Static || !body->gameObject().activeInHierarchy()) continue;  // not drawn
            // A body out of the simulation (an arrow stuck in the figure) is drawn where its
            // transform is, which may follow a parent; the body's own pose stays where it left.
            const bool simulated = body->simulated();
            const Vec2 p = simulated ? body->position() : body->transform().position();
            const float degrees = simulated ? body->rotation() : body->transform().rotation();
            const uint32_t id = idOf(*body, frame.bodies.size());
            frame.bodies.push_back({id, millimetres(p.x), millimetres(p.y), quantisedAngle(degrees)});
            keys_.push_back(keyOf(*body));
        }
    }
    keys_.swap(previousKeys_);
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
