#pragma once
// Easing curves: progress 0..1 in, eased progress out (0 at 0, 1 at 1).

namespace cc {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad };

constexpr float applyEase(Ease ease, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    switch (ease) {
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace cc
