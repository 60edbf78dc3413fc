// The crash report's accounting: every scoring hit lands on its body part, every broken bone on
// the part it broke in, and the best moment is the run of hits (each within half a second of the
// one before) that scored most.
#include <gtest/gtest.h>

#include <vector>

#include "game/scoring/InjuryLog.h"

namespace cc::test {
namespace {

// Indexes into log.parts(). The last test feeds -1 and kBodyPartCount, the values just outside the
// valid range at either end.
constexpr int kHead = 0, kChest = 1, kLeftThigh = 8, kRightShin = 11;

struct Impact {
    int part;
    int points;
    float time;
    bool breaks = false;
};

struct Case {
    const char* what;
    std::vector<Impact> impacts;
    BestMoment best;
    std::vector<int> combos;  // what addHit answered for each impact
};

TEST(InjuryLog, PartsAddUpToTheRoundAndTheBestMomentIsTheBiggestHitOrCombo) {
    // In "a combo beats a bigger lone hit" the 300 at 1.0 stands alone, since the next hit comes a
    // full second later. The hits at 2.0, 2.5 and 2.9 chain, so addHit answers 1, 2, 3 and they
    // sum to 200 + 150 + 100 = 450, which beats 300. The expected time is that of the run's first
    // hit, and -1 stands for no hit.
    const Case cases[] = {
        {"no hit at all", {}, {-1, 0, 0}, {}},
        {"one hit", {{kHead, 320, 1.5f, true}}, {1.5f, 320, 1}, {1}},
        {"a lone big hit beats an earlier combo",
         {{kChest, 100, 1.0f}, {kHead, 120, 1.3f}, {kLeftThigh, 400, 3.0f, true}},
         {3.0f, 400, 1},
         {1, 2, 1}},
        {"a combo beats a bigger lone hit",
         {{kRightShin, 300, 1.0f, true}, {kHead, 200, 2.0f}, {kChest, 150, 2.5f, true}, {kHead, 100, 2.9f}},
         {2.0f, 450, 3},
         {1, 1, 2, 3}},
        {"exactly half a second apart still chains; a little more does not",
         {{kHead, 50, 1.0f}, {kHead, 50, 1.5f}, {kChest, 60, 2.01f}, {kChest, 60, 2.4f}},
         {2.01f, 120, 2},
         {1, 2, 1, 2}},
        {"of two equal moments the first", {{kLeftThigh, 200, 0.5f}, {kRightShin, 200, 4.0f}}, {0.5f, 200, 1}, {1, 1}},
        {"one part struck and broken twice",
         {{kHead, 250, 1.0f, true}, {kHead, 90, 3.0f, true}},
         {1.0f, 250, 1},
         {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh log for each case, or the last run of one case could chain into or outscore the
        // next.
        InjuryLog log;
        int damage = 0, bones = 0;
        std::vector<int> combos;
        for (const Impact& i : c.impacts) {
            combos.push_back(log.addHit(i.part, i.points, i.time));
            if (i.breaks) log.addBreak(i.part);
            damage += i.points;
            bones += i.breaks ? 1 : 0;
        }
        // Summing over the parts catches a hit that is dropped or counted twice, but not one filed
        // under the wrong part; the next test pins that down.
        int partDamage = 0, partBones = 0, partHits = 0;
        for (const PartInjury& part : log.parts()) {
            partDamage += part.damage, partBones += part.bones, partHits += part.hits;
            EXPECT_LE(part.worst, part.damage);
            EXPECT_EQ(part.broken(), part.bones > 0);
        }
        EXPECT_EQ(partDamage, damage);
        EXPECT_EQ(partBones, bones);
        EXPECT_EQ(partHits, int(c.impacts.size()));
        EXPECT_EQ(combos, c.combos);
        const BestMoment best = log.best();
        EXPECT_FLOAT_EQ(best.time, c.best.time);
        EXPECT_EQ(best.size, c.best.size);
        EXPECT_EQ(best.hits, c.best.hits);
    }
}

// The weakest hit comes last, so worst must stay at 300 while damage grows to 120 + 300 + 80 =
// 500.
TEST(InjuryLog, APartKeepsItsHitsItsWorstAndItsBreaks) {
    InjuryLog log;
    log.addHit(kHead, 120, 1.0f);
    log.addHit(kHead, 300, 2.0f);
    log.addBreak(kHead);
    log.addHit(kHead, 80, 3.0f);
    const PartInjury& head = log.parts()[kHead];
    EXPECT_EQ(head.hits, 3);
    EXPECT_EQ(head.worst, 300);
    EXPECT_EQ(head.damage, 500);
    EXPECT_EQ(head.bones, 1);
    EXPECT_EQ(log.parts()[kChest].hits, 0) << "the others untouched";
}

TEST(InjuryLog, AnUnnamedPartIsNotCounted) {
    InjuryLog log;
    // The answer 0 sets a rejected hit apart from a counted one, which answers at least 1. Its 500
    // points must not reach the best moment either.
    EXPECT_EQ(log.addHit(-1, 500, 1.0f), 0);
    log.addBreak(kBodyPartCount);
    for (const PartInjury& part : log.parts()) EXPECT_EQ(part.hits + part.bones, 0);
    EXPECT_EQ(log.best().size, 0);
}

}  // namespace
}  // namespace cc::test
