/*
 * Moves the camera object between its launch view and the course overview. Two flags drive it: the
 * start methods set them, update steps the move whose flag is up, and arrival clears the flag and
 * calls the matching end method. setInfo has to supply the overview's place and size before the
 * move out begins.
 */
#include "game/effects/CameraEffectBeforeGame.h"

#include "engine/scene/Engine.h"
#include "game/audio/SoundMusicManager.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/scoring/GUIManager.h"

namespace {

constexpr float kArrivalDistance = 0.5f;

}  // namespace

void CameraEffectBeforeGame::created() {
    zoomOut = zoomIn = false;
    if (cc::Button* out = btnZoomOut.get())
        out->clickListeners.addListener([this] { StartZoomOut(); }, "CameraEffectBeforeGame.StartZoomOut");
    if (cc::Button* done = btnDone.get())
        done->clickListeners.addListener([this] { StartZoomIn(); }, "CameraEffectBeforeGame.StartZoomIn");
    setActive(btnDone, false);
}

void CameraEffectBeforeGame::setInfo(cc::Vec2 position, float size) {
    posZoomOut = position;
    sizeCamOut = size;
}

void CameraEffectBeforeGame::StartZoomOut() {
    SoundMusicManager::playInScene(engine(), &SoundMusicManager::CameraSound);
    setLaunchControls(false);
    setActive(btnZoomOut, false);
    // The way back is recorded here, before update moves anything; read later, it would hold a
    // point already on the way out.
    sizeCamIn = cameraMain ? cameraMain->viewSize : 0;
    posZoomIn = transform().position();
    // Left on, the follow camera could pull against the move.
    if (procam) procam->setEnabled(false);
    zoomOut = true;
}

void CameraEffectBeforeGame::StartZoomIn() {
    setActive(btnDone, false);
    // Both flags up would make update pull towards both targets in the same frame.
    zoomOut = false;
    zoomIn = true;
}

bool CameraEffectBeforeGame::checkZoomComplete(cc::Vec2 target) const {
    // Below a full step, each frame covers only a share of what remains and never lands exactly,
    // so closeness counts as arrival. Only position is tested, not view size.
    return cc::Vec2::distance(transform().position(), target) < kArrivalDistance;
}

void CameraEffectBeforeGame::EndZoomOut() { setActive(btnDone, true); }

void CameraEffectBeforeGame::EndZoomIn() {
    setActive(btnZoomOut, false);
    setActive(btnDone, false);
    setLaunchControls(true);
}

void CameraEffectBeforeGame::update() {
    // The share of the remaining way covered this frame. At 1/60 s a speed of 6 gives a tenth; the
    // default 100 gives 1.67, clamped to 1, which completes the move in one frame.
    float t = cc::clamp01(engine().time().deltaTime * speedZoom);
    if (zoomOut && approach(posZoomOut, sizeCamOut, t)) {
        // The flag drops before the end method runs, so arrival is handled once per move.
        zoomOut = false;
        EndZoomOut();
    }
    if (zoomIn && approach(posZoomIn, sizeCamIn, t)) {
        zoomIn = false;
        EndZoomIn();
    }
}

bool CameraEffectBeforeGame::approach(cc::Vec2 position, float size, float t) {
    transform().setPosition(cc::Vec2::lerp(transform().position(), position, t));
    if (cameraMain) cameraMain->viewSize += (size - cameraMain->viewSize) * t;
    return checkZoomComplete(position);
}

void CameraEffectBeforeGame::setLaunchControls(bool shown) {
    // The control panel and the launch controls switch together, both off for the overview and
    // both on after it.
    withManager(GUIManager::Instance, [&](GUIManager& hud) { setActive(hud.panelUIGPL, shown); });
    withManager(PlayerControlManager::Instance, [&](PlayerControlManager& control) { control.ModeReivew(shown); });
}
