/*
 * Starts a timed wait when the object starts, then loads the named scene; an empty name ends it
 * before the wait.
 */
#include "game/menus/LoadScence.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

void LoadScence::start() {
    if (ScenceName.empty()) {
        cc::logError("LoadScence on '" + gameObject().path() + "' names no scene to load");
        return;
    }
    startRoutine(waitAndLoad());
}

cc::Routine LoadScence::waitAndLoad() {
    co_await cc::waitSeconds(WaitTime);
    engine().loadScene(ScenceName);
}
