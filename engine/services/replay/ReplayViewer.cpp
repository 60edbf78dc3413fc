#include "engine/services/replay/ReplayViewer.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace cc {

ReplayViewer& ReplayViewer::of(Engine& engine) {
    if (ReplayViewer* viewer = engine.system<ReplayViewer>()) return *viewer;
    return engine.addSystem<ReplayViewer>(engine);
}

void ReplayViewer::open(const ReplayRecord& record, uint32_t step, float speed, bool playing) {
    if (!isOpen()) timeScaleBefore_ = engine_.time().timeScale;
    puppet_.reset();
    puppet_ = std::make_unique<ReplayPuppet>(engine_, record);
    playhead_.emplace(record, step);
    record_ = &record;
    playhead_->setSpeed(speed);
    if (playing) playhead_->play();
    framesShown_ = 0;
}

void ReplayViewer::close() {
    if (!isOpen()) return;
    if (puppet_->stepCount() > 0) puppet_->show(puppet_->stepCount() - 1);
    puppet_.reset();
    playhead_.reset();
    engine_.time().timeScale = timeScaleBefore_;
}

void ReplayViewer::sceneUnloading() {
    // The bodies go with the scene; the next scene runs at the time scale the round had.
    if (!isOpen()) return;
    puppet_.reset();
    playhead_.reset();
    engine_.time().timeScale = timeScaleBefore_;
}

void ReplayViewer::takeKeys() {
    Input& input = engine_.input();
    if (input.takeKey(Key::Space)) playhead_->togglePlaying();
    if (input.takeKey(Key::S)) playhead_->toggleSlowMotion();
    if (input.takeKey(Key::R)) {
        playhead_->toggleReversed();
        playhead_->play();
    }
    if (input.takeKey(Key::Left)) playhead_->stepBy(-1);
    if (input.takeKey(Key::Right)) playhead_->stepBy(+1);
    if (input.takeKey(Key::E))
        if (auto next = playhead_->markBeside(+1)) playhead_->jumpToMark(*next);
}

void ReplayViewer::frameBegin() {
    if (!isOpen() || puppet_->stepCount() == 0) return;
    // Every frame: the round's own slow motion sets the time scale back in each update.
    Time& time = engine_.time();
    time.timeScale = 0;
    time.deltaTime = 0;
    if (framesShown_ > 0) {
        takeKeys();
        playhead_->advance(time.unscaledDeltaTime, puppet_->shown().timeScaleValue());
    }
    puppet_->show(playhead_->step());
    ++framesShown_;
}

}  // namespace cc
