#pragma once
// Where things stand on the replay viewer's scrub bar: the moments it marks and the step under any
// point along it. The bar runs from the record's first step (0) to its last (1).
#include <cstdint>
#include <vector>

#include "engine/services/replay/ReplayRecord.h"

namespace ReplayBar {

/// The marks the bar shows, as indexes into `record.marks`: the launch, every bone break, every
/// explosion and the eject in step order, then, of the hits, only the biggest (the first of
/// equals), last so that it is drawn over any mark beside it.
std::vector<size_t> shownMarks(const cc::ReplayRecord& record);
/// How far along the bar `step` stands, 0..1; 0 for a record of one step or none.
float along(uint32_t step, uint32_t lastStep);
/// The step nearest to a point `along` the bar (clamped to it).
uint32_t stepAt(float along, uint32_t lastStep);

}  // namespace ReplayBar
