// How strong an impact is, from the force on the part's hinge joint.
#include <gtest/gtest.h>

#include "game/ragdoll/ImpactMeasure.h"

namespace {

// Each row checks one force against the measure's cut-offs. The expected alpha is force / maxForce
// * 255, truncated and capped at 255: 100 of 1000 gives 25.5, so 25.
TEST(ImpactMeasure, ThresholdsOfScoreBruiseAndBone) {
    struct Case {
        const char* what;
        float force, maxForce;
        bool intro;
        int alpha;
        bool scores;
        // Truncated force times rate, where the rate is 0.1 below maxForce and 0.2 from maxForce
        // on: 999 gives 99, 1000 gives 200. It stays 0 while scores is false.
        int score;
        bool bone, blood, dust, skeleton;
    };
    // Rows with a maxForce of 2550 make alpha a tenth of the force, so a row can land on a chosen
    // alpha. The intro rows show that the intro suppresses only the score: bone, blood and dust
    // still follow alpha. The skeleton flash depends on the force itself and needs more than one
    // million.
    const Case cases[] = {
        {"a soft touch only bruises", 100, 1000, false, 25, false, 0, false, false, false, false},
        {"200 still scores nothing", 200, 1000, false, 51, false, 0, false, false, false, false},
        {"just above 200 scores 20", 200.5f, 1000, false, 51, true, 20, false, false, false, false},
        {"alpha 150 raises dust, no blood", 1500, 2550, false, 150, true, 150, false, false, true, false},
        {"alpha 200 bleeds without a bone", 2000, 2550, false, 200, true, 200, false, true, true, false},
        {"alpha 220 breaks the bone", 2200, 2550, false, 220, true, 220, true, true, true, false},
        {"just below maxForce stays on the 0.1 rate", 999, 1000, false, 254, true, 99, true, true, true, false},
        {"maxForce is full strength at the 0.2 rate", 1000, 1000, false, 255, true, 200, true, true, true, false},
        {"far above maxForce", 5000, 1000, false, 255, true, 1000, true, true, true, false},
        {"the intro never scores", 5000, 1000, true, 255, false, 0, true, true, true, false},
        {"the intro's soft touch", 500, 1000, true, 127, false, 0, false, false, true, false},
        {"one million is no skeleton flash", 1e6f, 1000, false, 255, true, 200000, true, true, true, false},
        {"above one million flashes the skeleton", 2e6f, 1000, false, 255, true, 400000, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ImpactMeasure m = ImpactMeasure::of(c.force, c.maxForce, c.intro);
        EXPECT_EQ(m.alpha, c.alpha);
        EXPECT_EQ(m.scores, c.scores);
        EXPECT_EQ(m.score, c.score);
        EXPECT_EQ(m.showbone(), c.bone);
        EXPECT_EQ(m.blood(), c.blood);
        EXPECT_EQ(m.dustOnPlatform(), c.dust);
        EXPECT_EQ(m.skeletonFlash, c.skeleton);
    }
}

}  // namespace
