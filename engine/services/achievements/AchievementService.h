#pragma once
// The game service's achievements, as the game sees them on every platform. Reports are
// fire-and-forget for the game: it never waits for the answer, and a failed report changes nothing.
#include <functional>
#include <string>

#include "engine/services/achievements/AchievementCatalog.h"

namespace cc {

class AchievementService {
public:
    /// Called once per report with whether the service took it, on the main thread — possibly
    /// before reportProgress returns.
    using Completion = std::function<void(bool success)>;

    virtual ~AchievementService() = default;

    /// Sets the progress of the achievement with this configured identifier, in percent (100 means
    /// achieved). Progress never goes back: a lower value than the one kept changes nothing.
    virtual void reportProgress(const std::string& id, double percent, Completion done) = 0;

    /// The achievements configured for the app, achievement 1 first.
    virtual const AchievementCatalog& catalog() const = 0;
};

}  // namespace cc
