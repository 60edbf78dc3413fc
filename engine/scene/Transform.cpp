#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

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

Vec2 Transform::position() const {
    const GameObject* p = owner_.parent();
    return p ? p->transform().transformPoint(localPosition_) : localPosition_;
}

float Transform::rotation() const {
    const GameObject* p = owner_.parent();
    return p ? p->transform().rotation() + localRotation_ : localRotation_;
}

Vec2 Transform::lossyScale() const {
    const GameObject* p = owner_.parent();
    if (!p) return localScale_;
    Vec2 ps = p->transform().lossyScale();
    return {ps.x * localScale_.x, ps.y * localScale_.y};
}

Vec2 Transform::transformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
    Vec2 inParent = localPosition_ + rotatedLocally(scaled);
    const GameObject* p = owner_.parent();
    return p ? p->transform().transformPoint(inParent) : inParent;
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
    const GameObject* p = owner_.parent();
    Vec2 inParent = p ? p->transform().inverseTransformPoint(world) : world;
    Vec2 v = unrotatedLocally(inParent - localPosition_);
    return {localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0};
}

void Transform::setPosition(Vec2 world) {
    const GameObject* p = owner_.parent();
    setLocalPosition(p ? p->transform().inverseTransformPoint(world) : world);
}

void Transform::setRotation(float worldDeg) {
    const GameObject* p = owner_.parent();
    setLocalRotation(p ? worldDeg - p->transform().rotation() : worldDeg);
}

void Transform::setPositionAndRotation(Vec2 world, float worldDeg) {
    setPosition(world);
    setRotation(worldDeg);
}

uint64_t Transform::version() const {
    const GameObject* p = owner_.parent();
    return p ? version_ + p->transform().version() : version_;
}

}  // namespace cc
