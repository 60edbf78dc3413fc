#pragma once
// Tweens: values of objects driven from a start to an end over a duration of scaled time (they
// stand still at time scale 0), or of real time when asked. Every tween moves on once per frame
// after the late update, in the order the tweens were started, so when two drive the same value
// the later one wins. A tween whose object is destroyed ends silently; one that reaches its end
// writes the exact end value and then calls its completion, once.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

namespace cc {

class Engine;
class GameObject;

enum class RotateMode {
    Shortest,   // the short way round to an angle equal to the end (within a turn)
    FullTurns,  // every degree from the start to the end: -3840 from 0 is ten turns and 240 degrees
};

struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

class TweenSystem : public EngineSystem {
public:
    explicit TweenSystem(Engine& engine) : engine_(engine) {}
    /// The engine's tweens, added on first use.
    static TweenSystem& of(Engine& engine);

    /// Turns `target` about the view axis to the local angle `endDeg` over `seconds`. With
    /// FullTurns the start is the object's angle now, taken within [0, 360), so a second spin from
    /// where the first stopped makes all its turns again. The angle ends at exactly `endDeg`.
    TweenHandle rotateTo(GameObject& target, float endDeg, float seconds, RotateMode mode, Ease ease = Ease::OutQuad,
                         std::function<void()> onComplete = {});

    /// Moves the tween on real time from now on, so it runs on while the game is slowed or halted.
    void useRealTime(TweenHandle h);

    /// Ends a tween where it is; with `complete` it first jumps to its end and calls its completion.
    void kill(TweenHandle h, bool complete = false);
    /// Ends every tween of that object where it is.
    void killAll(const GameObject& target);
    bool isActive(TweenHandle h) const;
    size_t activeCount() const;

    void lateFrame() override;

private:
    struct Tween {
        uint64_t id;
        Ref<GameObject> target;
        float from, to;
        double seconds, elapsed;  // summed in double so N frames of 1/N s end on the Nth frame
        Ease ease;
        std::function<void()> onComplete;
        bool done = false;
        bool realTime = false;
    };
    void write(Tween& t, float progress);
    Tween* find(TweenHandle h);

    Engine& engine_;
    std::vector<Tween> tweens_;
    uint64_t nextId_ = 1;
};

}  // namespace cc
