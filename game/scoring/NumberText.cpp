/*
 * Formats floats through a local buffer and rounds doubles under the current floating-point
 * rounding mode.
 */
#include "game/scoring/NumberText.h"

#include <cmath>
#include <cstdio>

std::string floatText(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", double(value));
    return buf;
}

double roundToHundredths(double value) { return std::nearbyint(value * 100.0) / 100.0; }
