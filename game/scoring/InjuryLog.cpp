/*
 * Adds each impact to its body part's tally and to a list of hits, from which best() rebuilds the
 * combos. Hits must come in time order, since each is compared with the one before.
 */
#include "game/scoring/InjuryLog.h"

#include <algorithm>

namespace {

bool validPart(int part) { return part >= 0 && part < kBodyPartCount; }

}  // namespace

int InjuryLog::addHit(int part, int points, float time) {
    if (!validPart(part)) return 0;
    PartInjury& injury = parts_[size_t(part)];
    injury.hits += 1;
    injury.damage += points;
    injury.worst = std::max(injury.worst, points);
    const bool followsLast = !hits_.empty() && time - hits_.back().time <= kComboGap;
    comboHits_ = followsLast ? comboHits_ + 1 : 1;
    hits_.push_back({points, time});
    return comboHits_;
}

void InjuryLog::addBreak(int part) {
    if (validPart(part)) parts_[size_t(part)].bones += 1;
}

BestMoment InjuryLog::best() const {
    BestMoment best;
    BestMoment run;
    for (size_t i = 0; i < hits_.size(); ++i) {
        // Hits at 1.0, 1.4 and 2.0 s give two runs: gap 0.4 joins, gap 0.6 starts afresh.
        if (i == 0 || hits_[i].time - hits_[i - 1].time > kComboGap) run = {hits_[i].time, 0, 0};
        run.size += hits_[i].points;
        run.hits += 1;
        if (run.size > best.size) best = run;
    }
    return best;
}
