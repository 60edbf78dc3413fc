#pragma once
// The 2D follow camera: it moves its own object (the one carrying the Camera) towards the weighted
// centre of its targets, once per frame in the late update, after everything has moved.
//
// Each target pulls with its horizontal and vertical influence. A target added with a blend-in
// duration starts with no pull and reaches its full influence over that many seconds; while the
// pulls add up to less than 1, the rest holds the camera where it was when the targets last
// changed, so a fresh target draws the camera over smoothly instead of making it jump. The camera
// then covers the way to that centre with `smoothness` (seconds of lag; 0 follows exactly). It
// moves on scaled time, so it stands still while the game is halted. Disabling the behaviour stops
// the following and keeps the targets. Targets count where they are drawn this frame (a body
// between its last two physics states), so the view glides with the figure at any frame rate.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

struct CameraTarget {
    Ref<GameObject> target;
    float influenceH = 1, influenceV = 1;
    float duration = 0;  // blend-in seconds
    Vec2 offset;         // added to the target's position
    float blend = 1;     // 0..1 of the way through the blend-in
    static void describe(StructInfo<CameraTarget>& s) {
        s.field("target", &CameraTarget::target)
            .field("influenceH", &CameraTarget::influenceH)
            .field("influenceV", &CameraTarget::influenceV)
            .field("duration", &CameraTarget::duration)
            .field("offset", &CameraTarget::offset);
    }
};

class FollowCamera : public Behaviour {
public:
    std::vector<CameraTarget> targets;  // content may list the first ones
    bool followHorizontal = true;
    bool followVertical = true;
    float smoothness = 0.15f;
    Vec2 offset;  // added to the centre of the targets
    bool unscaledTime = false;

    void addCameraTarget(GameObject& target, float influenceH = 1, float influenceV = 1, float duration = 0, Vec2 offset = {});
    void removeCameraTarget(const GameObject& target);
    void removeAllCameraTargets();
    const std::vector<CameraTarget>& cameraTargets() const { return targets; }

    /// Where the camera is heading now: the weighted centre plus `offset`, per axis; an axis
    /// without any pull keeps the camera's position.
    Vec2 goal() const;
    /// Moves the camera `dt` seconds on (the late update does this with the frame's step).
    void follow(float dt);

    static void describe(TypeInfo<FollowCamera>& t);

protected:
    void start() override;
    void lateUpdate() override;

private:
    void anchorHere();
    Vec2 anchor_;  // the point the camera held when the targets last changed
};

}  // namespace cc
