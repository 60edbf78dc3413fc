/*
 * Plain arithmetic for the scrub bar, keeping nothing between calls: one function picks the marks
 * to draw, and the other two convert between a step and a fraction of the bar.
 */
#include "game/replays/ReplayBar.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ReplayBar {

std::vector<size_t> shownMarks(const cc::ReplayRecord& record) {
    const std::vector<cc::ReplayMark>& marks = record.marks;
    std::optional<size_t> biggestHit;
    // The strict comparison keeps the earliest of equals: hits of 3, 7 and 7 leave the first 7.
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i].kind == cc::ReplayMarkKind::Hit && (!biggestHit || marks[i].value > marks[*biggestHit].value))
            biggestHit = i;
    std::vector<size_t> shown;
    for (size_t i = 0; i < marks.size(); ++i)
        if (marks[i].kind != cc::ReplayMarkKind::Hit) shown.push_back(i);
    if (biggestHit) shown.push_back(*biggestHit);
    return shown;
}

float along(uint32_t step, uint32_t lastStep) {
    return lastStep == 0 ? 0.0f : std::clamp(float(step) / float(lastStep), 0.0f, 1.0f);
}

uint32_t stepAt(float along, uint32_t lastStep) {
    // With lastStep 10, a point at 0.26 gives 2.6 and so step 3.
    return uint32_t(std::lround(std::clamp(along, 0.0f, 1.0f) * float(lastStep)));
}

}  // namespace ReplayBar
