#pragma once
// Where a replay's viewer stands in the record and how it moves: playing or paused, forwards or in
// reverse, at a speed from 1/16x to 4x of the round's own pace (a step the round ran in slow motion
// plays slowly here too), one step at a time, or straight to a step or a marked moment.
//
//   ReplayPlayhead head(record);
//   head.play();
//   head.advance(frameSeconds, frames.at(head.step()).timeScaleValue());  // every frame
//   draw(frames.at(head.step()));
//
// Playing stops (pauses) at either end of the record.
#include <cstdint>
#include <optional>

#include "engine/services/replay/ReplayRecord.h"

namespace cc {

class ReplayPlayhead {
public:
    /// The speeds a viewer offers, slowest first; 1x is the round's pace.
    static constexpr float kSpeeds[] = {1.0f / 16, 1.0f / 8, 1.0f / 4, 1.0f / 2, 1, 2, 4};
    static constexpr float kSlowMotion = 1.0f / 16;

    /// Over a record that outlives it, paused at `start` (clamped to the last step).
    explicit ReplayPlayhead(const ReplayRecord& record, uint32_t start = 0);

    uint32_t step() const;
    uint32_t lastStep() const;
    bool playing() const { return playing_; }
    bool reversed() const { return reversed_; }
    float speed() const { return speed_; }

    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    void togglePlaying() { playing_ = !playing_; }
    void setReversed(bool reversed) { reversed_ = reversed; }
    void toggleReversed() { reversed_ = !reversed_; }
    /// The nearest offered speed to `speed`.
    void setSpeed(float speed);
    /// The next faster (+1) or slower (-1) offered speed, stopping at the ends.
    void changeSpeed(int direction);
    /// Between 1/16x and 1x.
    void toggleSlowMotion() { setSpeed(speed_ == kSlowMotion ? 1.0f : kSlowMotion); }

    /// Moves by `seconds` of viewing at the speed set, the step now shown having run at
    /// `stepTimeScale` in the round; nothing while paused.
    void advance(double seconds, float stepTimeScale = 1);
    /// Pauses and moves one step forwards (+1) or back (-1).
    void stepBy(int steps);
    /// Stands at `step` (clamped to the record), keeping playing or paused as it was.
    void jumpTo(uint32_t step);
    /// Stands at the `index`th of the record's marks; false for an index past them.
    bool jumpToMark(size_t index);
    /// The first mark after (+1) or before (-1) the step shown, if any.
    std::optional<size_t> markBeside(int direction) const;

private:
    const ReplayRecord& record_;
    double position_ = 0;  // in steps; the step shown is its whole part
    float speed_ = 1;
    bool playing_ = false;
    bool reversed_ = false;
};

}  // namespace cc
