#pragma once
#include "app/Options.h"

/// Sets up the engine, the services and the first scene, runs frames until the run ends and returns
/// the process exit status: 0, 1 for content or script errors, 3 for a round that never ended.
int runGame(const Options& options);
