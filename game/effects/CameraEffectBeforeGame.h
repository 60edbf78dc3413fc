#pragma once
#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"

/// The course overview before a launch, on the round scene's camera object. The view button eases
/// the camera out to the map's centre at the map's overview size; once it is there the done button
/// appears and eases it back to where it was, at the size it had. While the overview is up the
/// in-round control panel and the launch buttons are hidden and the follow camera is off. The view
/// button does not come back: a course is looked over once per visit of the round scene.
class CameraEffectBeforeGame : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<cc::Camera> cameraMain;
    float speedZoom = 100;  // approach rate per second: each frame covers dt × speedZoom of the way
    cc::Ref<cc::FollowCamera> procam;
    cc::Ref<cc::Button> btnZoomOut;
    cc::Ref<cc::Button> btnDone;

    // State.
    float sizeCamOut = 0;  // the overview's view size (setInfo)
    float sizeCamIn = 0;   // the view size to come back to (taken when the move out starts)

    /// The overview's centre and view size; the map manager calls it when it places the course.
    void setInfo(cc::Vec2 posZoomOut, float size);
    void StartZoomOut();
    void StartZoomIn();
    /// True when the camera object is within half a unit of `target`.
    bool checkZoomComplete(cc::Vec2 target) const;
    void EndZoomOut();
    void EndZoomIn();

    bool zoomingOut() const { return zoomOut; }
    bool zoomingIn() const { return zoomIn; }
    cc::Vec2 overviewPosition() const { return posZoomOut; }

    static void describe(cc::TypeInfo<CameraEffectBeforeGame>& t) {
        t.field("cameraMain", &CameraEffectBeforeGame::cameraMain)
            .field("speedZoom", &CameraEffectBeforeGame::speedZoom)
            .field("procam", &CameraEffectBeforeGame::procam)
            .field("btnZoomOut", &CameraEffectBeforeGame::btnZoomOut)
            .field("btnDone", &CameraEffectBeforeGame::btnDone)
            .handler("StartZoomOut", &CameraEffectBeforeGame::StartZoomOut)
            .handler("StartZoomIn", &CameraEffectBeforeGame::StartZoomIn);
    }

protected:
    void created() override;
    void update() override;

private:
    /// One frame's step of the move towards `position` and `size`; true once the position is reached.
    bool approach(cc::Vec2 position, float size, float t);
    void setLaunchControls(bool shown);

    cc::Vec2 posZoomOut;
    cc::Vec2 posZoomIn;
    bool zoomOut = false;
    bool zoomIn = false;
};
