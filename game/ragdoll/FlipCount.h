#pragma once

/// The figure's root angle about the screen axis in degrees, brought into [0, 360).
float angleOnCircle(float degrees);

/// One frame of flip counting for a root angle `a` in [0, 360). A flip is counted when the angle
/// enters the last two degrees of the turn (above 358); the next one only after the figure has
/// turned away into (50, 300). Turning either way counts: a backward turn counts as soon as the
/// angle wraps below 360.
void countFlip(float a, bool& addFlipTime, float& angleMove);
