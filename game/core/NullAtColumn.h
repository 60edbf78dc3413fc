#pragma once
// The guard of a step that needs an object the scene may not have: without it the step is
// skipped, the log says "null at column " and what was missing, and the caller goes on.
#include <string>

#include "engine/scene/Log.h"

/// Whether `maybe` (a pointer or an engine reference) is there. When it is not, logs the warning
/// "null at column " followed by `what`, which names the missing object and what it was for:
/// `if (!present(tip, "no TIP in the scene to say ...")) return;`.
template <class Maybe>
bool present(const Maybe& maybe, const char* what) {
    if (maybe) return true;
    cc::logWarning(std::string("null at column ") + what);
    return false;
}
