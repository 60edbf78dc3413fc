#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace cc {

TweenSystem& TweenSystem::of(Engine& engine) {
    if (auto* t = engine.system<TweenSystem>()) return *t;
    return engine.addSystem<TweenSystem>(engine);
}

TweenHandle TweenSystem::rotateTo(GameObject& target, float endDeg, float seconds, RotateMode mode, Ease ease,
                                  std::function<void()> onComplete) {
    float now = target.transform().localRotation();
    float from;
    if (mode == RotateMode::FullTurns) {
        from = std::fmod(now, 360.0f);
        if (from < 0) from += 360.0f;
    } else {
        // Start from the angle equal to `now` that lies within half a turn of the end.
        from = endDeg - wrapAngle180(endDeg - now);
    }
    Tween t{nextId_++, &target, from, endDeg, double(std::max(seconds, 0.0f)), 0.0, ease, std::move(onComplete)};
    tweens_.push_back(std::move(t));
    return {tweens_.back().id};
}

void TweenSystem::write(Tween& t, float progress) {
    GameObject* o = t.target.get();
    if (!o) return;
    o->transform().setLocalRotation(progress >= 1 ? t.to : t.from + (t.to - t.from) * applyEase(t.ease, progress));
}

TweenSystem::Tween* TweenSystem::find(TweenHandle h) {
    for (auto& t : tweens_)
        if (t.id == h.id && !t.done) return &t;
    return nullptr;
}

void TweenSystem::useRealTime(TweenHandle h) {
    if (Tween* t = find(h)) t->realTime = true;
}

void TweenSystem::kill(TweenHandle h, bool complete) {
    Tween* t = find(h);
    if (!t) return;
    t->done = true;
    if (!complete) return;
    if (!t->target) return;
    write(*t, 1);
    if (t->onComplete) {
        auto callback = std::move(t->onComplete);  // the vector may grow inside the callback
        callback();
    }
}

void TweenSystem::killAll(const GameObject& target) {
    for (auto& t : tweens_)
        if (t.target.get() == &target) t.done = true;
}

bool TweenSystem::isActive(TweenHandle h) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return t.id == h.id && !t.done && t.target; });
}

size_t TweenSystem::activeCount() const {
    return size_t(std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.done && t.target; }));
}

void TweenSystem::lateFrame() {
    const Time& time = engine_.time();
    // Tweens started by a completion run from the next frame on.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        if (tweens_[i].done) continue;
        if (!tweens_[i].target) {
            tweens_[i].done = true;
            continue;
        }
        Tween& t = tweens_[i];
        t.elapsed += t.realTime ? time.unscaledDeltaTime : time.deltaTime;
        bool finished = t.elapsed >= t.seconds;
        write(t, t.seconds > 0 ? float(std::min(t.elapsed / t.seconds, 1.0)) : 1.0f);
        if (!finished) continue;
        t.done = true;
        if (t.onComplete) {
            auto callback = std::move(t.onComplete);
            callback();
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.done; }), tweens_.end());
}

}  // namespace cc
