/*
 * Moves the scene's follow cameras to real time and later restores the clock and position noted
 * for each; giveBack must come before another takeOver, which would note the changed values
 * instead.
 */
#include "game/savedreplays/ReplayCamera.h"

#include "engine/camera/FollowCamera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

void ReplayCamera::takeOver(cc::Engine& engine) {
    held_.clear();
    for (cc::FollowCamera* camera : engine.findAll<cc::FollowCamera>()) {
        held_.push_back({camera, camera->unscaledTime, camera->gameObject().transform().position()});
        camera->unscaledTime = true;
    }
}

void ReplayCamera::giveBack() {
    for (const Held& h : held_)
        if (cc::FollowCamera* camera = h.camera.get()) {
            camera->unscaledTime = h.unscaledTime;
            camera->gameObject().transform().setPosition(h.position);
        }
    held_.clear();
}
