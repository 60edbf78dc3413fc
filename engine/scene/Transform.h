#pragma once
// Position, z rotation (degrees) and scale of an object, local to its parent; world values are
// composed through the parents on request.
#include <cstdint>

#include "engine/scene/Math.h"

namespace cc {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec2 localPosition() const { return localPosition_; }
    float localRotation() const { return localRotation_; }
    Vec2 localScale() const { return localScale_; }
    void setLocalPosition(Vec2 p);
    void setLocalRotation(float deg);
    void setLocalScale(Vec2 s);

    Vec2 position() const;
    float rotation() const;  // world z angle in degrees (not wrapped)
    Vec2 lossyScale() const;
    void setPosition(Vec2 world);
    void setRotation(float worldDeg);
    void setPositionAndRotation(Vec2 world, float worldDeg);

    /// World point of a point given in this transform's local space, and back.
    Vec2 transformPoint(Vec2 local) const;
    Vec2 inverseTransformPoint(Vec2 world) const;
    Vec2 transformDirection(Vec2 local) const { return rotateDeg(local, rotation()); }
    Vec2 right() const { return transformDirection({1, 0}); }
    Vec2 up() const { return transformDirection({0, 1}); }

    /// Counts every change of this transform or of a parent; physics uses it to notice
    /// that game code moved an object.
    uint64_t version() const {
        uint64_t v = 0;
        for (const Transform* t = this; t; t = t->parent_) v += t->version_;
        return v;
    }
    /// The changes of this transform alone: version() is this plus the parent's version().
    uint64_t ownVersion() const { return version_; }

    GameObject& gameObject() const { return owner_; }

private:
    friend class GameObject;  // links parent_ as the object's parent changes
    void touch() { ++version_; }
    /// v turned by the local rotation, and back; the same arithmetic as rotateDeg, without the
    /// sine and cosine that every walk up a chain of parents would otherwise compute again. They
    /// are found on first use after a change: most bodies are written every step, read less.
    Vec2 rotatedLocally(Vec2 v) const {
        updateTurn();
        return {v.x * cos_ - v.y * sin_, v.x * sin_ + v.y * cos_};
    }
    Vec2 unrotatedLocally(Vec2 v) const {
        updateTurn();
        return {v.x * cos_ + v.y * sin_, -(v.x * sin_) + v.y * cos_};
    }
    void updateTurn() const;
    GameObject& owner_;
    const Transform* parent_ = nullptr;  // the parent object's transform
    Vec2 localPosition_{};
    float localRotation_ = 0;
    mutable float cos_ = 1, sin_ = 0;  // of localRotation_, once turnKnown_
    mutable bool turnKnown_ = true;
    Vec2 localScale_{1, 1};
    uint64_t version_ = 1;
};

}  // namespace cc
