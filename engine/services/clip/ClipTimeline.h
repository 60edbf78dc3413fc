#pragma once
// Which replay step each frame of a clip shows. A clip spans seconds of the round (steps times the
// step length, the replay's own timeline) and plays them as the player saw them: a step the round
// ran in slow motion lasts longer on screen, and `speed` below 1 slows the whole clip down further.
// Frames come at kClipFps.
#include <cstdint>
#include <vector>

#include "engine/services/replay/ReplayFrames.h"
#include "engine/services/replay/ReplayRecord.h"

namespace cc {

struct ClipSpan {
    double from = 0, to = 0;  // seconds of the round
    double speed = 1;         // 1 real time, 0.5 half speed
};

/// The step of the best moment: the hardest hit; without hits the last bone break, explosion or
/// eject; else the launch; else the first step.
uint32_t bestMomentStep(const ReplayRecord& record);
/// From 1 s before the best moment to 2 s after it, within the round, at real time.
ClipSpan defaultClipSpan(const ReplayRecord& record);
/// The span within the round: from at least 0, to at most the round's length, to after from.
ClipSpan clampedClipSpan(const ReplayRecord& record, ClipSpan span);
/// The step each frame shows; at least one frame for a span that holds a step.
std::vector<uint32_t> clipSteps(ReplayFrames& frames, const ReplayRecord& record, const ClipSpan& span);

}  // namespace cc
