/*
 * Borrows the main camera for a viewing and switches it between following and free. take saves
 * what giveBack later restores, so the two must come in pairs. pan and zoom both go through letGo,
 * which leaves following on the first real movement, and follow undoes that. The camera and its
 * follow camera are held as references and tested before use, so each call does without whichever
 * is missing.
 */
#include "game/replays/ReplayCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/services/replay/ReplayViewer.h"

void ReplayCamera::take(cc::Engine& engine) {
    camera_ = cc::Camera::main(engine);
    follow_ = camera_ ? camera_->gameObject().getBehaviour<cc::FollowCamera>() : nullptr;
    free_ = false;
    if (cc::Camera* camera = camera_.get()) {
        followViewSize_ = camera->viewSize;
        positionBefore_ = camera->transform().position();
    }
    if (cc::FollowCamera* follow = follow_.get()) {
        unscaledBefore_ = follow->unscaledTime;
        enabledBefore_ = follow->enabled();
        follow->unscaledTime = true;
        follow->setEnabled(true);
    }
}

void ReplayCamera::giveBack() {
    // Comes first because it may switch the follow camera on; the saved enabled state is put back
    // after it, so a camera that was stopped ends up stopped.
    follow();
    if (cc::FollowCamera* follow = follow_.get()) {
        follow->unscaledTime = unscaledBefore_;
        follow->setEnabled(enabledBefore_);
    }
    if (cc::Camera* camera = camera_.get()) camera->transform().setPosition(positionBefore_);
    camera_ = nullptr;
    follow_ = nullptr;
}

void ReplayCamera::letGo() {
    if (free_) return;
    free_ = true;
    if (cc::FollowCamera* follow = follow_.get()) follow->setEnabled(false);
    cc::Camera* camera = camera_.get();
    if (!camera) return;
    // Free from the view the viewer showed: the recorded one, once its effects are taken out again.
    if (camera->viewPinned()) {
        // Centre and height are read before unpinning, which changes what the camera draws. The
        // differences then correct position and size: a pinned half height of 6 against 5
        // afterwards scales viewSize by 1.2.
        const cc::Vec2 centre = camera->drawnCentre();
        const float halfHeight = camera->drawnHalfHeight();
        camera->unpinView();
        camera->transform().setPosition(camera->transform().position() + centre - camera->drawnCentre());
        camera->viewSize *= halfHeight / camera->drawnHalfHeight();
    }
    cc::ReplayViewer::of(camera->engine()).setCameraFree(true);
}

void ReplayCamera::follow() {
    if (!free_) return;
    free_ = false;
    if (cc::Camera* camera = camera_.get()) {
        camera->viewSize = followViewSize_;
        cc::ReplayViewer::of(camera->engine()).setCameraFree(false);
    }
    if (cc::FollowCamera* follow = follow_.get()) follow->setEnabled(true);
}

void ReplayCamera::moveBy(cc::Vec2 world) {
    if (cc::Camera* camera = camera_.get()) camera->transform().setPosition(camera->transform().position() + world);
}

void ReplayCamera::pan(cc::Vec2 from, cc::Vec2 to) {
    cc::Camera* camera = camera_.get();
    if (!camera || from == to) return;
    letGo();
    // Converted after letGo, so both points use the free view. Dragging from world x 2 to x 5
    // shifts the camera by -3, which brings x 2 under the pointer.
    moveBy(camera->canvasToWorld(from) - camera->canvasToWorld(to));
}

void ReplayCamera::zoom(float notches, cc::Vec2 around) {
    cc::Camera* camera = camera_.get();
    if (!camera || notches == 0) return;
    letGo();
    const cc::Vec2 before = camera->canvasToWorld(around);
    const float size = camera->viewSize / std::pow(kZoomPerNotch, notches);
    // The limits come from the size while following, not the current one, so repeated zooms cannot
    // drift past them: a following size of 5 allows 1.25 to 20.
    camera->viewSize = std::clamp(size, followViewSize_ / kMostZoom, followViewSize_ * kMostZoom);
    // The point under the pointer has moved with the new size; shifting the camera by the
    // difference brings it back.
    moveBy(before - camera->canvasToWorld(around));
}
