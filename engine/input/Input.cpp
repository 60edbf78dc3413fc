#include "engine/input/Input.h"

#include "engine/scene/Engine.h"

namespace cc {

// Defined here rather than in the engine, so that the scene layer does not reach up for input.
Input& Engine::input() { return systemOrAdd<Input>(); }

}  // namespace cc
