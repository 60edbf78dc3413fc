// The distance the eject check measures the rider's gap from the vehicle with: negative inside a
// hull shape, the distance to the nearest edge or corner outside, whichever way the shape winds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/vehicles/EjectClearance.h"

namespace cc::test {
namespace {

TEST(ConvexDistance, InsideIsNegativeAndOutsideIsTheNearestEdgeOrCorner) {
    const std::vector<Vec2> square{{0, 0}, {2, 0}, {2, 1}, {0, 1}};
    std::vector<Vec2> clockwise = square;
    std::reverse(clockwise.begin(), clockwise.end());
    const struct {
        const char* what;
        Vec2 p;
        float distance;
    } cases[] = {
        {"inside, nearest the bottom", {1, 0.25f}, -0.25f},
        {"inside, nearest the right", {1.9f, 0.5f}, -0.1f},
        {"above an edge", {1, 1.5f}, 0.5f},
        {"beyond a corner", {3, 2}, 1.41421f},
        {"on an edge", {0, 0.5f}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(convexDistance(square, c.p), c.distance, 1e-4f);
        EXPECT_NEAR(convexDistance(clockwise, c.p), c.distance, 1e-4f);
    }
}

}  // namespace
}  // namespace cc::test
