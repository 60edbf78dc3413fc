#pragma once
// A recorded round: what the picture showed at every fixed step, so that it can be drawn again
// without running the simulation (on any build), and what the round was started with, so that this
// build can play it again and check it against the record.
//
// What a replay holds:
//   header    the round's identity, readable without unpacking the rest: build, Box2D version, the
//             course's content hash, map, vehicle, date, score, length in steps, step length
//   inputs    what started the round: map, vehicle, pose, launch ratio, eject step, seed, frame rate
//   bodyNames every moving body the round had, by body id: the name of its object ("Head", "Wheel")
//   lookOwners every sprite riding on a moving body, by look id: the body, and its place among the
//             sprites of the body's object and the children that have no body of their own (depth
//             first, in child order), so that the same object in another scene finds it again
//   steps     for every fixed step, the pose of every moving (not static) body: position to 1 mm,
//             angle to 1/65536 of a turn, the time scale the step ran at (slow motion) and how the
//             sprites on the bodies looked. Encoded (see ReplayStepCodec.h) as a full keyframe every
//             `keyframeSteps` steps and wherever bodies came or went, and as deltas against the
//             step before everywhere else (from format 2 on, of what changed only).
//   secondHashes  FNV-1a of each keyframe's bytes: one a second, to find where two records part
//   marks     the moments a viewer jumps to, by step: the launch, each bone break, each explosion,
//             the eject, each hard hit (with the damage it did), in step order
//   roundEnd  the round_end line the round printed, as it printed it
//   cameras   from format 3 on, for every step, the view the main camera drew after it: its centre
//             and half height to 1 mm, shake and framing included; empty when the round had none
//
// Reading frames: ReplayFrames (ReplayFrames.h) gives every body's pose at a step index, from
// 0 to header.steps - 1. The file itself: ReplayFile.h.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Math.h"

namespace cc {

/// The replay file format this build writes; it reads every one from 1 up to it. Format 1 had no
/// sprite looks and wrote every body in every delta step; format 2 had no camera.
constexpr uint16_t kReplayFormatVersion = 3;

struct ReplayHeader {
    std::string build;         // the game's version and commit ("1.0.0 3fcf25e")
    std::string box2dVersion;  // "2.4.1"
    uint64_t contentHash = 0;  // FNV-1a of the course's content file
    int32_t map = 0;
    std::string vehicle;        // roster name; empty on foot
    int64_t date = 0;           // seconds since 1970 (UTC) when the round ended
    int32_t score = 0;          // the round's total
    uint32_t steps = 0;         // fixed steps recorded
    float stepSeconds = 0.02f;  // length of one fixed step in game time
};

struct ReplayInputs {
    int32_t map = 0;
    std::string vehicle;
    int32_t pose = 0;
    float ratio = 1;         // the bar value the play button was released at
    int32_t ejectStep = -1;  // fixed step of the eject press; -1 for none
    uint64_t seed = 1;
    int32_t fps = 60;  // frames per second of the clock the round ran on
};

enum class ReplayMarkKind : uint8_t { Launch = 1, BoneBreak, Explosion, Eject, Hit };
constexpr uint8_t kLastReplayMarkKind = uint8_t(ReplayMarkKind::Hit);

struct ReplayMark {
    uint32_t step = 0;  // the step it happened in (or, outside a step, the next one)
    ReplayMarkKind kind = ReplayMarkKind::Launch;
    int32_t value = 0;  // the damage of a hit; 0 for the others
    bool operator==(const ReplayMark&) const = default;
};

struct ReplayLookOwner {
    uint32_t body = 0;   // the body id it rides on
    uint32_t place = 0;  // among that body's sprites
    bool operator==(const ReplayLookOwner&) const = default;
};

struct ReplayCameraView {
    int32_t xMm = 0, yMm = 0;  // the centre of the view
    int32_t halfHeightMm = 0;  // half the visible height; 0 where the round drew no camera
    Vec2 centre() const { return {float(xMm) / 1000.0f, float(yMm) / 1000.0f}; }
    float halfHeight() const { return float(halfHeightMm) / 1000.0f; }
    bool operator==(const ReplayCameraView&) const = default;
};

struct ReplayRecord {
    uint16_t format = kReplayFormatVersion;  // the file format it was written in (ReplayFile.h); older ones read too
    ReplayHeader header;
    ReplayInputs inputs;
    std::vector<std::string> bodyNames;
    std::vector<ReplayLookOwner> lookOwners;  // empty in format 1
    uint32_t keyframeSteps = 50;
    std::vector<uint8_t> steps;
    std::vector<uint64_t> secondHashes;
    std::vector<ReplayMark> marks;
    std::string roundEnd;
    std::vector<ReplayCameraView> cameras;  // one a step, or none (before format 3)
};

}  // namespace cc
