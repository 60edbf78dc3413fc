#pragma once

/// What one impact on a body part amounts to, judged from the force its own hinge joint carries at
/// the moment the contact starts. The body part acts on it (score, bruise, effects, bone break);
/// this only decides.
struct ImpactMeasure {
    /// Bruise strength 0..255: force ÷ maxForce × 255, truncated; 255 at or above maxForce.
    int alpha = 0;
    /// Whether the impact adds damage score (never in the intro; below maxForce only above 200).
    bool scores = false;
    /// Points added when `scores`: force × 0.1 below maxForce, force × 0.2 at full strength.
    int score = 0;
    /// A force above one million flashes the whole skeleton instead of breaking this bone.
    bool skeletonFlash = false;

    /// The bone of the part breaks (alpha 220 and up, about 0.86 × maxForce).
    bool showbone() const { return alpha >= 220; }
    /// Blood at the contact point (alpha 180 and up).
    bool blood() const { return alpha >= 180; }
    /// Dust and the hit sound when the part struck a resting surface (alpha 120 and up).
    bool dustOnPlatform() const { return alpha >= 120; }

    static ImpactMeasure of(float force, float maxForce, bool intro);
};
