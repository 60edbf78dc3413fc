#pragma once
// The game's own recording of its rounds: every attempt is recorded as it is played, from the moment
// its figure is placed to the end of the round, so the end panel can show it again (回放), keep it
// (保存) and keep each map's best round without being asked. A new attempt (a retry, a reset, another
// vehicle) starts the record again.
//
// It joins the engine only where the game records its rounds (SessionOptions::recordRounds); the
// game's code reaches it with RoundRecording::of, which is null elsewhere. Recording only reads the
// bodies (ReplayRecorder), so a recorded round plays exactly as one that is not.
#include <cstdint>
#include <string>

#include "engine/scene/EngineSystem.h"
#include "engine/services/replay/ReplayRecord.h"
#include "game/scoring/RoundFigures.h"

namespace cc {
class Engine;
class ReplayRecorder;
}  // namespace cc

class RoundRecording : public cc::EngineSystem {
public:
    explicit RoundRecording(cc::Engine& engine);
    /// The engine's round recording; null where the game does not record its rounds.
    static RoundRecording* of(cc::Engine& engine);

    /// A new attempt begins: the record so far is dropped and recording starts again.
    void roundStarts();
    /// The round ended with what it counted: recording stops, the record's header and its round_end
    /// line are completed, and the map's best replay is replaced when this round beat it.
    void roundEnded(const RoundFigures& round);
    /// The record of the round that ended last; null while a round is being played or before any
    /// round ended.
    const cc::ReplayRecord* finished() const;
    /// Counts the attempts recorded: tells one finished round from the next.
    uint32_t round() const { return round_; }
    /// The step of the record `seconds` of game time after the release (clamped to the record).
    uint32_t stepAfterRelease(float seconds) const;

private:
    cc::Engine& engine_;
    cc::ReplayRecorder& recorder_;
    bool finished_ = false;
    uint32_t round_ = 0;
};
