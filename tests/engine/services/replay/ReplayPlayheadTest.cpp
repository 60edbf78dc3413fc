// The replay viewer's playhead over a record's step index: each way of moving it lands on the step
// the player expects, frame by frame as the viewer drives it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/services/replay/ReplayPlayhead.h"

namespace cc::test {
namespace {

// Ten seconds of a round at 50 steps a second, with a launch, a bone break and the eject.
ReplayRecord tenSecondRound() {
    ReplayRecord r;
    // 500 steps of 0.02 s make the ten seconds. Steps count from 0, so the last one is 499.
    r.header.steps = 500;
    r.header.stepSeconds = 0.02f;
    // Marks are listed by rising step, and jumpToMark takes the position in this list: 1 is the
    // bone break at step 137.
    r.marks = {{10, ReplayMarkKind::Launch}, {137, ReplayMarkKind::BoneBreak}, {300, ReplayMarkKind::Eject}};
    return r;
}

/// Plays `seconds` of viewing in frames of 1/60 s, as the viewer's frame loop does.
void view(ReplayPlayhead& head, double seconds, float stepTimeScale = 1) {
    // Adding 0.5 rounds to the nearest whole frame, so a product that falls just under a whole
    // number does not lose one. Half a second gives 30 frames.
    for (int frame = 0; frame < int(seconds * 60 + 0.5); ++frame) head.advance(1.0 / 60, stepTimeScale);
}

// One way of moving the playhead, with the step and the playing state expected once it is done.
struct Move {
    std::string what;
    std::function<void(ReplayPlayhead&)> act;
    uint32_t step;
    bool playing;
};

TEST(ReplayPlayhead, EachMoveLandsOnTheStepExpected) {
    const ReplayRecord record = tenSecondRound();
    // Every row starts paused at step 100, and a second at 1x covers 50 steps. At 1/16 that is
    // 3.125 steps, which shows as 103; a time scale of 0.25 gives 12.5, which shows as 112.
    // Stepping by hand pauses playback, while scrubbing leaves it running: 300 plus 25 steps is
    // 325. Running into either end stops at 0 or 499 and pauses.
    const Move moves[] = {
        {"a second at 1x", [](ReplayPlayhead& h) { h.play(); view(h, 1); }, 150, true},
        {"a second in reverse", [](ReplayPlayhead& h) { h.setReversed(true); h.play(); view(h, 1); }, 50, true},
        {"a second at 1/16x", [](ReplayPlayhead& h) { h.toggleSlowMotion(); h.play(); view(h, 1); }, 103, true},
        {"slow motion off again",
         [](ReplayPlayhead& h) { h.toggleSlowMotion(); h.toggleSlowMotion(); h.play(); view(h, 1); }, 150, true},
        {"a second at 4x", [](ReplayPlayhead& h) { h.setSpeed(4); h.play(); view(h, 1); }, 300, true},
        {"a second of a step the round slowed to 1/4",
         [](ReplayPlayhead& h) { h.play(); view(h, 1, 0.25f); }, 112, true},
        {"paused, time passes", [](ReplayPlayhead& h) { view(h, 1); }, 100, false},
        {"one step on", [](ReplayPlayhead& h) { h.play(); h.stepBy(1); }, 101, false},
        {"one step back", [](ReplayPlayhead& h) { h.stepBy(-1); }, 99, false},
        {"to the bone break", [](ReplayPlayhead& h) { h.jumpToMark(1); }, 137, false},
        {"to the next marker", [](ReplayPlayhead& h) { h.jumpToMark(*h.markBeside(+1)); }, 137, false},
        {"to the marker before", [](ReplayPlayhead& h) { h.jumpToMark(*h.markBeside(-1)); }, 10, false},
        {"scrubbed while playing",
         [](ReplayPlayhead& h) { h.play(); h.jumpTo(300); view(h, 0.5); }, 325, true},
        {"reverse past the start", [](ReplayPlayhead& h) { h.setReversed(true); h.play(); view(h, 3); }, 0, false},
        {"forwards past the end", [](ReplayPlayhead& h) { h.setSpeed(4); h.play(); view(h, 3); }, 499, false},
        {"a step past the end", [](ReplayPlayhead& h) { h.jumpTo(499); h.stepBy(1); }, 499, false},
        {"scrubbed past the end", [](ReplayPlayhead& h) { h.jumpTo(9999); }, 499, false},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(m.what);
        // A new playhead for every row keeps speed, direction and position from carrying over to
        // the next.
        ReplayPlayhead head(record, 100);
        m.act(head);
        EXPECT_EQ(head.step(), m.step);
        EXPECT_EQ(head.playing(), m.playing);
    }
}

TEST(ReplayPlayhead, SpeedsStepThroughTheOfferedOnesAndStopAtTheEnds) {
    const ReplayRecord record = tenSecondRound();
    ReplayPlayhead head(record);
    head.setSpeed(3);  // not offered: the nearest is
    EXPECT_EQ(head.speed(), 4);
    // 4 is the fastest speed offered, so going up from it changes nothing.
    head.changeSpeed(+1);
    EXPECT_EQ(head.speed(), 4);
    // Ten steps down are more than the list needs, so the extra ones show that the slowest speed
    // holds.
    for (int i = 0; i < 10; ++i) head.changeSpeed(-1);
    // Exact comparison works because powers of two have exact float values.
    EXPECT_EQ(head.speed(), 1.0f / 16);
    head.changeSpeed(+1);
    EXPECT_EQ(head.speed(), 1.0f / 8);
}

TEST(ReplayPlayhead, MarksBesideTheEndsAndAnEmptyRecord) {
    const ReplayRecord record = tenSecondRound();
    ReplayPlayhead head(record, 300);
    // Step 300 is the last mark itself. A mark under the playhead does not count as beside it, so
    // there is none ahead.
    EXPECT_FALSE(head.markBeside(+1));
    // Valid positions are 0 to 2. One past them returns false and leaves the playhead where it
    // was.
    EXPECT_FALSE(head.jumpToMark(3));
    EXPECT_EQ(head.step(), 300u);
    // The same rule at the other end: step 10 is the first mark, so nothing lies before it.
    head.jumpTo(10);
    EXPECT_FALSE(head.markBeside(-1));

    // With no round to show, playing and stepping must both leave the playhead at 0 and not run
    // past an end that does not exist.
    const ReplayRecord empty;
    ReplayPlayhead none(empty);
    none.play();
    view(none, 1);
    none.stepBy(1);
    EXPECT_EQ(none.step(), 0u);
}

}  // namespace
}  // namespace cc::test
