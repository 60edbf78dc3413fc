/*
 * Holds the scene still and drives it from a record: each open frame zeroes the time, takes keys,
 * moves the playhead, then has the puppet and the main camera show the playhead's step. Puppet,
 * playhead and record pointer are set together by open and cleared together by release, and the
 * puppet's presence is what counts as open. close and sceneUnloading both end in release, but only
 * close shows the last step first and runs the callback.
 */
#include "engine/services/replay/ReplayViewer.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/UISystem.h"

namespace cc {

ReplayViewer& ReplayViewer::of(Engine& engine) {
    if (ReplayViewer* viewer = engine.system<ReplayViewer>()) return *viewer;
    return engine.addSystem<ReplayViewer>(engine);
}

void ReplayViewer::open(const ReplayRecord& record, uint32_t step, float speed, bool playing,
                        std::function<void()> closed) {
    // Saved only on a first opening: when one record replaces another, the scale may already be
    // the 0 set by frameBegin, and keeping that would leave the scene frozen after close.
    if (!isOpen()) timeScaleBefore_ = engine_.time().timeScale;
    // Destroys the old puppet first; the assignment below alone would build the new one while the
    // old still exists.
    puppet_.reset();
    puppet_ = std::make_unique<ReplayPuppet>(engine_, record);
    record_ = &record;
    closed_ = std::move(closed);
    playhead_.emplace(record, step);
    playhead_->setSpeed(speed);
    if (playing) playhead_->play();
    framesShown_ = 0;
    cameraFree_ = false;
}

void ReplayViewer::setCameraFree(bool free) {
    cameraFree_ = free;
    if (free) unpinCamera();
}

void ReplayViewer::unpinCamera() {
    if (Camera* camera = Camera::main(engine_)) camera->unpinView();
}

void ReplayViewer::showRecordedView(uint32_t step) {
    Camera* camera = Camera::main(engine_);
    if (!camera || cameraFree_ || step >= record_->cameras.size()) return;
    const ReplayCameraView& view = record_->cameras[step];
    // A half height of 0 marks a step without a recorded view; unpinning keeps an earlier step's
    // view from staying on.
    if (view.halfHeightMm == 0) {
        camera->unpinView();
        return;
    }
    camera->pinView(view.centre(), view.halfHeight());
}

void ReplayViewer::release() {
    unpinCamera();
    puppet_.reset();
    playhead_.reset();
    record_ = nullptr;
    engine_.time().timeScale = timeScaleBefore_;
}

void ReplayViewer::close() {
    if (!isOpen()) return;
    if (puppet_->stepCount() > 0) puppet_->show(puppet_->stepCount() - 1);
    release();
    // Taken out first: what closing does may open the viewer again.
    if (std::function<void()> closed = std::exchange(closed_, {})) closed();
}

void ReplayViewer::sceneUnloading() {
    // The bodies go with the scene; the next scene runs at the time scale the round had, and the
    // opener went with its scene too.
    if (!isOpen()) return;
    release();
    closed_ = {};
}

bool ReplayViewer::focusRingUp() const {
    const UISystem* ui = engine_.system<UISystem>();
    const Button* focused = ui ? ui->focused() : nullptr;
    return focused && focused->usable();
}

void ReplayViewer::takeKeys() {
    Input& input = engine_.input();
    if (input.takeKey(Key::Space)) playhead_->togglePlaying();
    if (input.takeKey(Key::S)) playhead_->toggleSlowMotion();
    if (input.takeKey(Key::R)) {
        playhead_->toggleReversed();
        playhead_->play();
    }
    if (!focusRingUp()) {
        if (input.takeKey(Key::Left)) playhead_->stepBy(-1);
        if (input.takeKey(Key::Right)) playhead_->stepBy(+1);
    }
    if (input.takeKey(Key::E))
        if (auto next = playhead_->markBeside(+1)) playhead_->jumpToMark(*next);
}

void ReplayViewer::frameBegin() {
    if (!isOpen() || puppet_->stepCount() == 0) return;
    // Every frame: the round's own slow motion sets the time scale back in each update.
    Time& time = engine_.time();
    time.timeScale = 0;
    time.deltaTime = 0;
    // The first frame shows exactly the step open was given; keys and elapsed time count from the
    // second on.
    if (framesShown_ > 0) {
        takeKeys();
        // deltaTime was just zeroed, so real time is used. The scale is that of the step still
        // shown from the frame before, as show runs only afterwards.
        playhead_->advance(time.unscaledDeltaTime, puppet_->shown().timeScaleValue());
    }
    puppet_->show(playhead_->step());
    showRecordedView(playhead_->step());
    ++framesShown_;
}

}  // namespace cc
