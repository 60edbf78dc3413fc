/*
 * Prepares a round's screen for a replay and undoes it afterwards. takeOver notes the state of the
 * follow cameras and the active HUD parts before changing them, and giveBack restores from those
 * notes. The calls must alternate, since a second takeOver would discard the first notes and
 * record the changed state.
 */
#include "game/savedreplays/ReplayScreen.h"

#include "engine/camera/FollowCamera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

const char* const kHud = "Canvas";
const char* const kViewerControls = "RoundReplay";

}  // namespace

void ReplayScreen::takeOver(cc::Engine& engine) {
    holdCameras(engine);
    putHudAway(engine);
}

void ReplayScreen::holdCameras(cc::Engine& engine) {
    cameras_.clear();
    for (cc::FollowCamera* camera : engine.findAll<cc::FollowCamera>()) {
        cameras_.push_back(
            {camera, camera->enabled(), camera->unscaledTime, camera->gameObject().transform().position()});
        camera->setEnabled(true);
        camera->unscaledTime = true;
    }
}

void ReplayScreen::putHudAway(cc::Engine& engine) {
    hidden_.clear();
    cc::GameObject* hud = engine.findPath(kHud);
    if (!hud) return;
    // Parts already hidden are not noted, so giveBack does not reveal them; the canvas itself
    // stays active for the viewer's controls inside it.
    for (const auto& child : hud->children())
        if (child->activeSelf() && child->name() != kViewerControls) {
            hidden_.push_back(child.get());
            child->setActive(false);
        }
}

void ReplayScreen::giveBack() {
    for (const HeldCamera& h : cameras_)
        if (cc::FollowCamera* camera = h.camera.get()) {
            camera->setEnabled(h.enabled);
            camera->unscaledTime = h.unscaledTime;
            camera->gameObject().transform().setPosition(h.position);
        }
    for (const cc::Ref<cc::GameObject>& part : hidden_)
        if (cc::GameObject* object = part.get()) object->setActive(true);
    // With the notes emptied, a repeated giveBack changes nothing.
    cameras_.clear();
    hidden_.clear();
}
