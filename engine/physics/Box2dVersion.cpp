/*
 * Joins the three numbers of the library's b2_version into dotted text.
 */
#include "engine/physics/Box2dVersion.h"

#include <box2d/box2d.h>

namespace cc {

std::string box2dVersion() {
    return std::to_string(b2_version.major) + "." + std::to_string(b2_version.minor) + "." +
           std::to_string(b2_version.revision);
}

}  // namespace cc
