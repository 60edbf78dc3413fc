/*
 * Hashes a text dump of the Box2D bodies, including the ground body the world makes for itself,
 * rather than their raw floats.
 */
#include "engine/physics/PhysicsStateHash.h"

#include <box2d/box2d.h>

#include <cstdio>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Hash.h"

namespace cc {

std::string physicsStateHash(PhysicsWorld& world) {
    std::string state;
    char line[160];
    for (const b2Body* body = world.box2d().GetBodyList(); body; body = body->GetNext()) {
        const b2Vec2 p = body->GetPosition();
        const b2Vec2 v = body->GetLinearVelocity();
        // snprintf cuts a line at 159 characters, so very large values cannot overrun the buffer.
        std::snprintf(line, sizeof line, "%.5f %.5f %.5f %.5f %.5f %.5f\n", double(p.x), double(p.y),
                      double(body->GetAngle()), double(v.x), double(v.y), double(body->GetAngularVelocity()));
        state += line;
    }
    // The buffer is reused for the digest, zero-padded to keep its length fixed.
    std::snprintf(line, sizeof line, "%016llx", static_cast<unsigned long long>(fnv1a64(state)));
    return line;
}

}  // namespace cc
