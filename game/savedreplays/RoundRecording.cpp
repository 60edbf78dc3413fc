#include "game/savedreplays/RoundRecording.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayRecorder.h"
#include "game/core/BadLogic.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "game/savedreplays/ReplayLibrary.h"
#include "game/savedreplays/RoundReplayHeader.h"
#include "game/scoring/RoundEndLine.h"

RoundRecording::RoundRecording(cc::Engine& engine)
    : engine_(engine), recorder_(engine.addSystem<cc::ReplayRecorder>(engine)) {}

RoundRecording* RoundRecording::of(cc::Engine& engine) { return engine.system<RoundRecording>(); }

void RoundRecording::roundStarts() {
    finished_ = false;
    ++round_;
    recorder_.begin();
    // A step of the round at 1x: the engine's step now may be the home screen's frozen intro's or
    // the round's slow motion's, both shorter.
    cc::ReplayRecord& record = recorder_.record();
    record.header.stepSeconds = SlowMotionManager::kFixedStepAtScaleOne;
    record.keyframeSteps = uint32_t(std::lround(1.0 / double(SlowMotionManager::kFixedStepAtScaleOne)));
    cc::ReplayInputs& in = record.inputs;
    in.map = BadLogic::nameMap;
    in.ratio = -1;  // played by hand: the record plays back, but cannot be played again to check it
}

void RoundRecording::roundEnded(const RoundFigures& round) {
    if (!recorder_.recording()) return;
    recorder_.stop();
    cc::ReplayRecord& record = recorder_.record();
    record.inputs.vehicle = round.vehicle;
    record.roundEnd = roundEndLine(round, engine_.system<cc::PhysicsWorld>()).text();
    completeReplayHeader(engine_, record, round.total);
    finished_ = true;
    if (std::optional<ReplayLibrary> library = ReplayLibrary::of(engine_)) {
        std::string problem = library->keepIfBest(record);
        if (!problem.empty()) cc::logWarning(problem);
    }
}

const cc::ReplayRecord* RoundRecording::finished() const { return finished_ ? &recorder_.record() : nullptr; }

uint32_t RoundRecording::stepAfterRelease(float seconds) const {
    const cc::ReplayRecord& record = recorder_.record();
    if (record.header.steps == 0) return 0;
    uint32_t step = 0;
    for (const cc::ReplayMark& mark : record.marks)
        if (mark.kind == cc::ReplayMarkKind::Launch) {
            step = mark.step;
            break;
        }
    // Each step ran its share of game time at its own time scale (slow motion runs shorter steps).
    cc::ReplayFrames frames(record);
    for (double passed = 0; step + 1 < record.header.steps; ++step) {
        passed += double(frames.at(step).timeScaleValue()) * double(record.header.stepSeconds);
        if (passed > double(seconds)) break;
    }
    return step;
}
