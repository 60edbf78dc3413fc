#pragma once
#include <string>

namespace cc {

class PhysicsWorld;

/// A fingerprint of the whole simulation: every body in the world (those still waiting to be built
/// are not in it yet) with its position, angle, linear and angular velocity, in the world's body
/// order, each written with five decimals and hashed (FNV-1a 64, 16 hex digits). Two runs of the same
/// build with the same inputs give the same text; any body that ends up elsewhere, turned or moving
/// differently changes it.
std::string physicsStateHash(PhysicsWorld& world);

}  // namespace cc
