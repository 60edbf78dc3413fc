/*
 * Turns local position, rotation and scale into world values and back by walking the chain of
 * parents on each request, with no world value stored. Every setter, world or local, ends in
 * touch(), so version() rises even when the same value is set again.
 */
#include "engine/scene/Transform.h"

#include <cmath>

namespace cc {

void Transform::setLocalPosition(Vec2 p) { localPosition_ = p; touch(); }
void Transform::setLocalRotation(float deg) {
    localRotation_ = deg;
    turnKnown_ = false;
    touch();
}

void Transform::updateTurn() const {
    if (turnKnown_) return;
    cos_ = std::cos(localRotation_ * kDegToRad);
    sin_ = std::sin(localRotation_ * kDegToRad);
    turnKnown_ = true;
}

void Transform::setLocalScale(Vec2 s) { localScale_ = s; touch(); }

Vec2 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

Vec2 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    Vec2 ps = parent_->lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y};
}

// Each level scales, then turns, then moves. With position (5, 0), rotation 90 and scale (2, 2),
// local (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Transform::transformPoint(Vec2 local) const {
    Vec2 p = local;
    for (const Transform* t = this; t; t = t->parent_) {
        Vec2 scaled{p.x * t->localScale_.x, p.y * t->localScale_.y};
        p = t->localPosition_ + t->rotatedLocally(scaled);
    }
    return p;
}

// Undoes the outermost parent first, then each level's steps in reverse. An axis with zero scale
// has no inverse, so it yields 0 instead of dividing by zero.
Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    Vec2 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
    Vec2 v = unrotatedLocally(inParent - localPosition_);
    return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0};
}

void Transform::setPosition(Vec2 world) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(world) : world); }

void Transform::setRotation(float worldDeg) { setLocalRotation(parent_ ? worldDeg - parent_->rotation() : worldDeg); }

void Transform::setPositionAndRotation(Vec2 world, float worldDeg) {
    setPosition(world);
    setRotation(worldDeg);
}

}  // namespace cc
