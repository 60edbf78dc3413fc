#include "engine/services/replay/ReplayRecorder.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayStepCodec.h"

namespace cc {

namespace {

// What begin() reserves, and how much more the step stream takes each time it runs short: about
// a minute of a busy round, so a round grows it a few times at most.
constexpr size_t kStreamBlock = size_t(4) << 20;
constexpr size_t kBodiesReserved = 4096;
constexpr size_t kSecondsReserved = 3600;
// The most bytes one body takes in a step (id, x, y, angle as varints) and a step's own bytes.
constexpr size_t kMaxBytesPerBody = 4 * 10;
constexpr size_t kMaxBytesPerStep = 1 + 2 * 10;

uint16_t quantisedAngle(float degrees) {
    const double turns = double(degrees) / 360.0;
    return uint16_t(int64_t(std::llround((turns - std::floor(turns)) * 65536.0)) & 0xffff);
}

int32_t millimetres(float metres) { return int32_t(std::lround(double(metres) * 1000.0)); }

uint32_t quantisedTimeScale(float scale) { return uint32_t(std::lround(double(std::max(scale, 0.0f)) * 65536.0)); }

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
    ids_.clear();
    ids_.reserve(kBodiesReserved);
    for (ReplayFrame& f : frames_) {
        f.bodies.clear();
        f.bodies.reserve(kBodiesReserved);
    }
    recording_ = true;
}

uint32_t ReplayRecorder::idOf(const Rigidbody& body) {
    const uint64_t key = (uint64_t(body.handle().index) << 32) | body.handle().generation;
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
    if (physics) {
        for (const Rigidbody* body : physics->bodies()) {
            if (body->bodyType() == BodyType::Static) continue;
            const Vec2 p = body->position();
            frame.bodies.push_back({idOf(*body), millimetres(p.x), millimetres(p.y), quantisedAngle(body->rotation())});
        }
    }
    reserveRoomForStep(frame.bodies.size());
    const size_t start = record_.steps.size();
    const bool keyframe = frame.step % record_.keyframeSteps == 0;
    ByteWriter out(record_.steps);
    replay_steps::write(out, previous, frame, keyframe);
    if (keyframe) record_.secondHashes.push_back(ReplayFrames::keyframeHash(record_.steps.data() + start, record_.steps.size() - start));
    ++record_.header.steps;
    current_ = 1 - current_;
}

}  // namespace cc
