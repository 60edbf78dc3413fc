/*
 * Walks a tree of game objects, growing one world-space box around its enabled sprites.
 * drawnBounds starts from the root's drawn pose, and addPictures hands active children poses
 * composed from their parent's while the shared box collects corners.
 */
#include "game/effects/DrawnBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawnPose.h"
#include "engine/render/SpriteRenderer.h"

void WorldBox::add(cc::Vec2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
}

void WorldBox::add(const WorldBox& other) {
    // An empty box holds inverted extremes, 1e30 and -1e30, which would stretch this box
    // enormously if added as points.
    if (other.empty()) return;
    add(other.min);
    add(other.max);
}

WorldBox WorldBox::grown(float by) const {
    if (empty()) return *this;
    return {min - cc::Vec2{by, by}, max + cc::Vec2{by, by}};
}

namespace {

// `pose` is the object's drawn world transform; its children's are composed from it.
void addPictures(const cc::GameObject& object, const cc::Affine2& pose, cc::Vec2 rootAt, float reach, WorldBox& box) {
    const cc::SpriteRenderer* sprite = object.getBehaviour<cc::SpriteRenderer>();
    if (sprite && sprite->enabled() && sprite->sprite) {
        const cc::Vec2 at = pose.apply({0, 0});
        const cc::Vec2 offset = at - rootAt;
        // Distance is measured between origins, so a picture may stick out past the reach.
        // Children of a skipped object are still tested themselves.
        if (reach <= 0 || std::hypot(offset.x, offset.y) <= reach) {
            const cc::Vec2 half = sprite->spriteSize() * 0.5f;
            // Two opposite corners are not enough under rotation: in a square turned 45 degrees
            // they can line up and give a box without width.
            for (cc::Vec2 corner : {cc::Vec2{-half.x, -half.y}, cc::Vec2{half.x, -half.y}, cc::Vec2{half.x, half.y},
                                    cc::Vec2{-half.x, half.y}})
                box.add(pose.apply(corner));
        }
    }
    for (const auto& child : object.children())
        if (child->activeInHierarchy()) addPictures(*child, cc::drawnWorldTransform(*child, pose), rootAt, reach, box);
}

}  // namespace

WorldBox drawnBounds(const cc::GameObject& root, float reach) {
    WorldBox box;
    if (!root.activeInHierarchy()) return box;
    const cc::Affine2 pose = cc::drawnWorldTransform(root);
    addPictures(root, pose, pose.apply({0, 0}), reach, box);
    return box;
}
