#pragma once
// What the impacts of one round did to each body part, in the order they came: the hits that
// scored, the bones that broke, and from them the round's best moment. The figure keeps one and
// feeds it from its body parts; the round's figures and the crash report are made from it.
#include <array>
#include <vector>

#include "game/scoring/BodyParts.h"

/// One body part's share of the round.
struct PartInjury {
    int hits = 0;    // impacts that scored
    int worst = 0;   // points of its hardest impact
    int damage = 0;  // points of all its impacts
    int bones = 0;   // times its bone broke
    bool broken() const { return bones > 0; }
};

/// The round's biggest moment: one hit, or a combo (hits each within kComboGap of the one before)
/// whose points add up to more than any other run of hits.
struct BestMoment {
    float time = -1;  // seconds from the release to its first hit; -1 when nothing scored
    int size = 0;     // its points
    int hits = 0;     // 1 for a single hit, more for a combo
};

class InjuryLog {
public:
    /// Game seconds within which a hit follows the one before to make a combo.
    static constexpr float kComboGap = 0.5f;

    /// Notes an impact on `part` that scored `points` at `time` (seconds from the release) and
    /// returns how many hits the combo it belongs to has so far (1 when it stands alone).
    int addHit(int part, int points, float time);
    /// Notes that the bone of `part` broke.
    void addBreak(int part);

    const std::array<PartInjury, kBodyPartCount>& parts() const { return parts_; }
    /// The run of combined hits with the most points; the earliest of equal ones.
    BestMoment best() const;

private:
    struct Hit {
        int points;
        float time;
    };
    std::array<PartInjury, kBodyPartCount> parts_{};
    std::vector<Hit> hits_;
    int comboHits_ = 0;
};
