// Runs of fills: consecutive fills of the same kind share one mesh range, and an opaque fill never
// shares a range with a translucent one (the backend draws opaque ranges without blending), while
// the order of the fills is kept.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/DrawList.h"

namespace cc::test {
namespace {

struct MeshRun {
    uint32_t triangles;
    bool opaque;
    bool operator==(const MeshRun&) const = default;
};

std::vector<MeshRun> runsOf(const DrawList& list) {
    std::vector<MeshRun> runs;
    for (const DrawList::Item& item : list.items())
        if (item.kind == DrawList::Kind::Mesh) runs.push_back({item.indexCount / 3, item.opaque});
    return runs;
}

TEST(DrawListRuns, OpaqueAndTranslucentFillsGoToRunsOfTheirOwnInDrawingOrder) {
    const Color solid{1, 0, 0, 1}, seeThrough{0, 1, 0, 0.5f}, almostSolid{0, 0, 1, 0.999f};
    DrawList list;
    list.fillRect({0, 0, 10, 10}, solid);
    list.fillRect({5, 5, 10, 10}, solid);
    list.fillRect({0, 0, 4, 4}, seeThrough);
    list.fillRect({0, 0, 4, 4}, almostSolid);  // its alpha byte is 255: drawn as opaque
    list.fillRect({1, 1, 2, 2}, solid);
    list.pushClip({0, 0, 5, 5});
    list.fillRect({1, 1, 2, 2}, solid);
    std::vector<MeshRun> want{{4, true}, {2, false}, {4, true}, {2, true}};
    EXPECT_EQ(runsOf(list), want);
}

}  // namespace
}  // namespace cc::test
