/*
 * Fixes a marker's launch direction once, on creation, so moving either object later leaves it
 * unchanged.
 */
#include "game/core/DirectionAddForce.h"

#include "engine/scene/Log.h"

void DirectionAddForce::created() {
    if (!posEnd) {
        cc::logError("DirectionAddForce on \"" + gameObject().path() + "\" has no posEnd: the pose launches nowhere");
        return;
    }
    Direction = (posEnd->transform().position() - transform().position()).normalized();
}
