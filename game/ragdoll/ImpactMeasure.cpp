/*
 * Grades a hinge force, relative to the part's maxForce, into bruise strength and damage points.
 */
#include "game/ragdoll/ImpactMeasure.h"

namespace {
constexpr float kScoreThreshold = 200.0f;     // gentler knocks are only bruises
constexpr float kSkeletonThreshold = 1e6f;
}  // namespace

ImpactMeasure ImpactMeasure::of(float force, float maxForce, bool intro) {
    ImpactMeasure m;
    if (force < maxForce) {
        // With maxForce 1000, a force of 500 gives alpha 127 and score 50. A non-negative force
        // never divides by a zero maxForce, which takes the else branch.
        m.alpha = static_cast<int>(force / maxForce * 255.0f);
        m.scores = force > kScoreThreshold && !intro;
        m.score = static_cast<int>(force * 0.1f);
    } else {
        m.alpha = 255;
        m.scores = !intro;
        m.score = static_cast<int>(force * 0.2f);
    }
    if (!m.scores) m.score = 0;
    m.skeletonFlash = force > kSkeletonThreshold;
    return m;
}
