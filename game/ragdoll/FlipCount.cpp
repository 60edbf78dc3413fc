/*
 * Wraps a root angle into one turn and counts passes near its end, with a latch against double
 * counting.
 */
#include "game/ragdoll/FlipCount.h"

#include <cmath>

float angleOnCircle(float degrees) {
    float a = std::fmod(degrees, 360.0f);
    if (a < 0) a += 360.0f;
    if (a >= 360.0f) a = 0;  // fmod of a tiny negative number rounds up to 360
    return a;
}

void countFlip(float a, bool& addFlipTime, float& angleMove) {
    if (a > 358.0f) {
        // A wobble of 359, 1, 359 counts once: 1 does not clear the flag.
        if (!addFlipTime) {
            addFlipTime = true;
            angleMove += 1;
        }
    } else if (a > 50.0f && a < 300.0f) {
        addFlipTime = false;
    }
}
