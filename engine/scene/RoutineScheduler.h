#pragma once
// The engine's list of running routines: it starts them, stops them and resumes those whose wait is
// over in each phase of the frame. A routine is owned by a behaviour, named here by its handle.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"

namespace cc {

class RoutineScheduler {
public:
    /// The phases of the frame in which waits end.
    enum class Phase { Frame, FixedStep, EndOfFrame };

    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler() { destroyAll(); }
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the routine at once up to its first wait; an empty routine gives an empty handle.
    RoutineHandle start(Handle owner, Routine routine);
    void stop(RoutineHandle handle);
    void stopOwnedBy(Handle owner);
    bool isRunning(RoutineHandle handle) const;
    /// Resumes, in the order they were started, the routines whose wait ends in `phase`. Routines
    /// started meanwhile wait for the next time.
    void resumeDue(Phase phase);
    /// Forgets stopped and finished routines (once a frame, when none is running).
    void compact();
    /// Destroys every routine's frame.
    void destroyAll();

private:
    struct Entry {
        uint64_t id;
        Handle owner;
        Routine::Handle coroutine;
        long waitFrame;  // frame (or fixed step) in which the current wait began
        bool running = false;
        bool stopped = false;
    };
    bool due(const Entry& r, Phase phase) const;
    void resume(size_t index);
    static void stopEntry(Entry& r);

    const Time& time_;
    std::vector<Entry> routines_;
    uint64_t nextId_ = 1;
};

}  // namespace cc
