// Body-part impacts as the figure's parts judge them: the force their hinge carries, the score it
// adds, the bruise flash, broken bones and slow motion, the deaf window, the skeleton flash.
//
// A part hangs still from the figure's frozen root on its hinge, so the hinge carries the part's
// weight: a part of mass M measures an impact as M × 9.81 newtons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundScript.h"
#include "game/core/BadLogic.h"
#include "game/effects/CreateObjectPooling.h"
#include "game/effects/DustManager.h"
#include "game/effects/HitPopups.h"
#include "game/ragdoll/CollisionControl.h"
#include "game/ragdoll/FileSetup.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/ragdoll/SlowMotionManager.h"
#include "game/scoring/GUIManager.h"
#include "game/scoring/ScoreManager.h"
#include "session/GameSession.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

// One engine step in seconds. Spans of time in these tests are counted in whole steps of 0.02 s,
// so 0.06 s is three frames.
constexpr double kFrame = 1.0 / 50;
const Color kBruise = Color::rgba8(140, 20, 50);

// One body part to hang. With the defaults it pulls about 981 N on its hinge against a maxForce of
// 2000, which gives a bruise alpha near 125: enough to score, too little to bleed or break a bone.
// The name matters as well, since injuries are booked by it and the spine parts get wider limits
// from it.
struct HangingPart {
    std::string name = "part";
    float mass = 100;
    float maxForce = 2000;
    bool hidden = false;
};

// Builds a real engine with a figure whose root never falls, so that each part's hinge force is
// steady and known before a hit. Tests read that force, set maxForce as a ratio of it, call hit()
// and then look at the score, the overlays and the flags.
class HangingFigure {
public:
    // Without the HUD there is no GUIManager, score or slow motion object: score and slow stay
    // null and the parts take themselves for the intro figure's. Seated marks the figure as riding
    // before its parts start.
    explicit HangingFigure(std::vector<HangingPart> parts = {HangingPart{}}, bool withHud = true, bool seated = false) {
        if (withHud) {
            GameObject& hud = engine.createObject("HUD");
            hud.addBehaviour<GUIManager>();
            GameObject& scoreObject = engine.createObject("Score");
            // Kept inactive until its six rows have their index, so the manager does not start on
            // half-filled rows.
            scoreObject.setActive(false);
            score = &scoreObject.addBehaviour<ScoreManager>();
            SCORE* rows[] = {&score->CoinEarned, &score->DamageScore, &score->AirTimeScore,
                             &score->FlipScore, &score->BoneBreakingScore, &score->VehicleBreakingScore};
            for (int i = 0; i < 6; ++i) rows[i]->index = i;
            scoreObject.setActive(true);
            slow = &engine.createObject("Slow").addBehaviour<SlowMotionManager>();
            slow->timeSacleOnHit = 0.25f;
            slow->realtimeCDOnHit = 0.5f;
        }
        GameObject& paletteObject = engine.createObject("Palette");
        palette = &paletteObject.addBehaviour<FileSetup>();
        palette->colorNormal = {Color::rgba8(240, 190, 80), Color::rgba8(200, 150, 50)};

        GameObject& root = engine.createObject("Figure");
        root.setLayer(Layers::indexOf("Player"));
        // The figure stays inactive while it is put together. The parts read their palette,
        // limits, hidden flag and overlays when they start, so these must all be set before the
        // root is switched on.
        root.setActive(false);
        Rigidbody& anchor = root.addBehaviour<Rigidbody>();
        // A kinematic anchor does not fall, so the parts' whole weight ends up in their hinges.
        anchor.setKinematic(true);
        figure = &root.addBehaviour<PlayerMovement>();
        figure->rg2d = &anchor;
        figure->withVehicles = seated;
        float x = 0;
        for (const HangingPart& entry : parts) {
            GameObject& o = engine.createObject(entry.name, &root);
            o.setLayer(Layers::indexOf("Player"));
            o.transform().setLocalPosition({x, 0});
            x += 1;
            Rigidbody& body = o.addBehaviour<Rigidbody>();
            body.setMass(entry.mass);
            auto& box = o.addBehaviour<BoxCollider>();
            box.setSize({0.2f, 0.4f});
            // The box is 0.4 high and moved down by half of that, so it spans from the hinge to
            // 0.4 below it. Its weight hangs straight under the pivot and the joint rests near
            // angle 0. Parts are 1 apart and 0.2 wide, so they do not touch.
            box.setOffset({0, -0.2f});
            auto& hinge = o.addBehaviour<HingeJoint>();
            hinge.setConnectedBody(&anchor);
            hinge.setUseLimits(true);
            o.addBehaviour<SpriteRenderer>();
            SpriteRenderer& status = engine.createObject("status", &o).addBehaviour<SpriteRenderer>();
            status.color = kBruise;
            SpriteRenderer& bone = engine.createObject("bone", &o).addBehaviour<SpriteRenderer>();
            CollisionControl& part = o.addBehaviour<CollisionControl>();
            part.SETUP = palette;
            part.HidenBody = entry.hidden;
            part.maxForce = entry.maxForce;
            part.sprStatus = &status;
            part.sprHit = &bone;
            part.angleNormal = {-60, 60};
            part.angleOnJump = {-90, 90};
            figure->rg2dchils.push_back(&body);
            // The constructor's parameter hides the member of the same name, hence the explicit
            // this.
            this->parts.push_back(&part);
        }
        // An object with no tag, collider or Player layer. It only serves as the other side of a
        // hand-made collision.
        wall = &engine.createObject("Wall");
        root.setActive(true);
        // Until the joints have settled the reaction force is not yet the plain weight, and tests
        // use it right after construction to choose maxForce.
        frames(10);  // the parts settle on their hinges
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kFrame);
    }
    // Rounds to the nearest frame. Plain truncation could lose one, as 0.06 / 0.02 may come out
    // just under 3.
    void seconds(double s) { frames(int(s / kFrame + 0.5)); }
    /// The force the part's hinge carries now: what an impact would measure.
    float force(size_t i = 0) const { return parts[i]->hingeJoint2D->reactionForce().length(); }
    /// The part starts touching `other` (the wall unless told).
    void hit(size_t i = 0, GameObject* other = nullptr) {
        // The collision is made by hand with one contact point at the part itself. No body really
        // strikes another, so the hinge still carries just the weight when the handler measures
        // it.
        Collision c;
        c.gameObject = other ? other : wall;
        c.pointCount = 1;
        c.points[0] = parts[i]->transform().position();
        static_cast<Behaviour&>(*parts[i]).onCollisionEnter(c);
    }
    // Back from a 0 to 1 float to the 0 to 255 scale. The added half keeps a stored 127 / 255 from
    // reading as 126.
    int overlayAlpha(size_t i = 0) const { return int(parts[i]->sprStatus->color.a * 255 + 0.5f); }
    bool boneShown(size_t i = 0) const { return parts[i]->sprHit->enabled(); }
    // Reads 0 for a figure without a HUD, which has no score to ask.
    int damage() const { return score ? score->curScore : 0; }

    // The order of these members matters: the store opens in the directory, the session is given
    // the store's address, and engine refers into the session. Destruction runs the other way, so
    // the session goes before the store it uses.
    ScratchDir dir;
    SettingsStore store{dir.path()};  // where a test turns reduce motion on
    GameSession session{onStore(&store)};
    Engine& engine = session.engine();
    ScoreManager* score = nullptr;
    SlowMotionManager* slow = nullptr;
    FileSetup* palette = nullptr;
    PlayerMovement* figure = nullptr;
    std::vector<CollisionControl*> parts;
    GameObject* wall = nullptr;

private:
    // Static because it runs while the members are still being initialised, so it must not lean on
    // the rest of the object.
    static SessionOptions onStore(SettingsStore* store) {
        SessionOptions o;
        o.store = store;
        return o;
    }
};

TEST(CollisionControl, AtTheFirstFrameThePartTakesItsPaletteColourAndHidesItsOverlays) {
    // The second part is hidden, and that flag picks the palette entry: 0 for a part in view, 1
    // for a hidden one.
    HangingFigure w({HangingPart{"near"}, HangingPart{"far", 100, 2000, true}});
    EXPECT_EQ(w.parts[0]->sprMain->color, w.palette->colorNormal[0]);
    EXPECT_EQ(w.parts[1]->sprMain->color, w.palette->colorNormal[1]);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(w.overlayAlpha(i), 0);
        // The two overlays are hidden in different ways: the bruise stays enabled with alpha 0,
        // while the bone's renderer is switched off.
        EXPECT_TRUE(w.parts[i]->sprStatus->enabled());
        EXPECT_FALSE(w.boneShown(i));
        EXPECT_EQ(w.parts[i]->colorStatus.r, 140) << "the overlay keeps its bruise colour";
    }
}

TEST(CollisionControl, ImpactsScoreBruiseAndBreakBonesByTheirHingeForce) {
    struct Case {
        const char* what;
        // The alpha is f / maxForce × 255 cut to a whole number, so a ratio of 255 / 200.5 gives
        // 200.5 and then 200. The extra half keeps float error from dropping it to 199. The bone
        // threshold lies between this row and the next.
        float maxForceOverF;  // maxForce as a multiple of the force the hit measures
        float rate;           // score per newton
        bool bone;
    };
    const Case cases[] = {
        {"a half-strength impact", 2.0f, 0.1f, false},
        {"alpha 200 bleeds but breaks nothing", 255.0f / 200.5f, 0.1f, false},
        {"alpha 220 breaks the bone", 255.0f / 221.0f, 0.1f, true},
        {"at maxForce: full strength, double rate", 1.0f, 0.2f, true},
        {"far past maxForce", 0.25f, 0.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HangingFigure w;
        const float f = w.force();
        // Checks the setup before anything is built on it: 100 × 9.81 is 981 N, give or take what
        // is left of the settling.
        ASSERT_NEAR(f, 100 * 9.81f, 20.0f);
        // Can only be set now, because the ratio needs the force measured on the settled hinge.
        w.parts[0]->maxForce = f * c.maxForceOverF;
        w.hit();
        // The cap matters in the last row: a quarter of the force as maxForce would give 1020,
        // which is shown as 255.
        const int alpha = std::min(255, int(f / w.parts[0]->maxForce * 255));
        EXPECT_NEAR(w.parts[0]->totalTemp, f, 1e-3f);
        // At about 981 N the single rate gives 98 points and the double rate, reached at maxForce,
        // 196. The fraction is dropped.
        EXPECT_EQ(w.damage(), int(f * c.rate));
        EXPECT_EQ(w.overlayAlpha(), alpha);
        EXPECT_EQ(w.boneShown(), c.bone);
        EXPECT_EQ(w.figure->countTimeBone, c.bone ? 1 : 0);
        EXPECT_EQ(w.slow->slowOnHit(), c.bone) << "a broken bone asks for slow motion";
        // The deaf window opens with the hit itself, whether or not a bone broke.
        EXPECT_TRUE(w.parts[0]->blockdame);
    }
}

TEST(CollisionControl, EachPartBooksItsHitsAndBreaksUnderItsOwnName) {
    // head (0) breaks, the left thigh (8) only bruises hard enough to score.
    HangingFigure w({HangingPart{"head"}, HangingPart{"legUpper_F"}});
    // A maxForce equal to the force gives the full alpha of 255, which breaks the bone. Twice the
    // force gives 127, which scores without a break.
    w.parts[0]->maxForce = w.force(0);
    w.parts[1]->maxForce = w.force(1) * 2;
    w.hit(0);
    // Taken between the hits, so that the rest of the total can be credited to the thigh.
    const int headPoints = w.damage();
    w.seconds(0.3);
    w.hit(1);
    const auto& parts = w.figure->injuries.parts();
    EXPECT_EQ(parts[0].damage, headPoints);
    EXPECT_EQ(parts[0].bones, 1);
    EXPECT_EQ(parts[8].damage, w.damage() - headPoints);
    EXPECT_EQ(parts[8].bones, 0);
    EXPECT_EQ(parts[0].hits + parts[8].hits, 2);
    EXPECT_EQ(w.figure->injuries.best().hits, 2) << "0.3 s apart: one combo";
    // The combo's size is the sum of its hits' points, so with a single combo it equals the whole
    // score.
    EXPECT_EQ(w.figure->injuries.best().size, w.damage());
}

/// The round's hit pop-ups beside a hanging figure: two chips and the combo's.
struct Popups {
    // Inactive until the chips and the combo chip are assigned, so that the pop-ups start with all
    // of them in place.
    explicit Popups(Engine& engine) {
        GameObject& o = engine.createObject("Popups");
        o.setActive(false);
        popups = &o.addBehaviour<HitPopups>();
        for (const char* name : {"A", "B", "Combo"}) {
            GameObject& chip = engine.createObject(name, &o);
            texts.push_back(&engine.createObject("Text", &chip).addBehaviour<Text>());
            CanvasGroup* group = &chip.addBehaviour<CanvasGroup>();
            // The first two chips form the pool for hits and the third is kept for the combo. All
            // three texts go into one list, in the order A, B, Combo.
            if (std::string(name) == "Combo")
                popups->comboChip = group;
            else
                popups->chips.push_back(group);
        }
        o.setActive(true);
    }
    /// The texts showing now.
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        // A chip is shown or hidden as a whole, so the text's parent is asked. The result follows
        // the chips' order, not the order in which they appeared.
        for (Text* t : texts)
            if (t->gameObject().parent()->activeSelf()) out.push_back(t->text);
        return out;
    }
    HitPopups* popups = nullptr;
    std::vector<Text*> texts;
};

TEST(CollisionControl, AHitPopsUpItsPartAndPointsABreakSaysSoAndAComboCountsUnlessMotionIsReduced) {
    for (bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduce motion" : "motion as usual");
        HangingFigure w({HangingPart{"head"}, HangingPart{"legUpper_B"}});
        ScratchDir dir;
        SettingsStore store(dir.path());
        if (reduced) store.setInt("ReduceMotion", 1);
        // Replaces the fixture's own store for this test, before the pop-ups are created and any
        // hit lands.
        w.engine.setSettings(&store);
        Popups p(w.engine);
        w.frames(1);
        // The head keeps its maxForce of 2000 and is only bruised, for about 98 points. The thigh
        // is at full strength and breaks at the double rate, for about 196.
        w.parts[1]->maxForce = w.force(1);  // the right thigh breaks
        w.hit(0);
        const int head = w.damage();
        w.hit(1);
        const std::string thigh = "右大腿骨折 +" + std::to_string(w.damage() - head);
        if (reduced) {
            EXPECT_TRUE(p.shown().empty());
        } else {
            EXPECT_EQ(p.shown(), (std::vector<std::string>{"头部 +" + std::to_string(head), thigh, "连击 ×2"}));
            EXPECT_NE(p.texts[0]->color, p.texts[1]->color) << "a broken bone in a colour of its own";
        }
        w.seconds(1.0);
        EXPECT_TRUE(p.shown().empty()) << "gone within a second";
        // The local store is destroyed before the figure declared above it, so the engine must let
        // go of it first.
        w.engine.setSettings(nullptr);
    }
}

TEST(CollisionControl, GentleImpactsOnlyBruise) {
    // Against a maxForce of 2000 this gives an alpha of 18, so the bruise shows although nothing
    // is scored.
    HangingFigure w({HangingPart{"part", 15}});  // about 147 N, under the 200 N that scores
    w.hit();
    EXPECT_EQ(w.damage(), 0);
    EXPECT_GT(w.overlayAlpha(), 0);
}

TEST(CollisionControl, TheBruiseFlashesFullThenHalfAndThePartIsDeafFor0Point2Seconds) {
    // The default part does not break a bone here, so no slow motion sets in and the frames below
    // are game time one for one.
    HangingFigure w;
    w.hit();
    const int first = w.damage();
    const int alpha = w.overlayAlpha();
    ASSERT_GT(first, 0);
    // Makes sure the halved value checked later is well away from both the full alpha and zero.
    ASSERT_GT(alpha, 100);

    w.seconds(0.06);
    EXPECT_EQ(w.overlayAlpha(), alpha);
    w.hit();
    EXPECT_EQ(w.damage(), first) << "deaf while the flash runs";

    // The flash has two stages: full at 0.06 s, half by 0.14 s and gone by 0.24 s. The checks keep
    // away from the moments of change, so a frame more or less does not matter.
    w.seconds(0.08);  // 0.14 s after the hit
    EXPECT_EQ(w.overlayAlpha(), alpha / 2);
    EXPECT_TRUE(w.parts[0]->blockdame);

    w.seconds(0.1);  // 0.24 s
    EXPECT_EQ(w.overlayAlpha(), 0);
    EXPECT_FALSE(w.parts[0]->blockdame);
    w.hit();
    EXPECT_GT(w.damage(), first) << "listening again";
}

TEST(CollisionControl, TheBoneShowsForTheFlashAndTheLimitsGoBackToNormal) {
    HangingFigure w;
    // Widens the hinge to the jump limits of -90 to 90 first, so that the return to -60 and 60 is
    // the hit's doing.
    w.parts[0]->_setAngleOnJump();
    w.parts[0]->maxForce = w.force() / 2;
    w.hit();
    EXPECT_TRUE(w.boneShown());
    EXPECT_EQ(w.parts[0]->hingeJoint2D->limits().min, -60.0f);
    EXPECT_EQ(w.parts[0]->hingeJoint2D->limits().max, 60.0f);
    // At the fixture's slow scale of 0.25, 0.2 s of game time can take up to 0.8 real seconds, so
    // a full second is enough.
    w.seconds(1.0);  // 0.2 s of game time, slowed by the slow motion the bone asked for
    EXPECT_FALSE(w.boneShown());
    EXPECT_FALSE(w.parts[0]->showbone);
}

// With reduce motion on, a broken bone never flashes its picture: the part gets a steady outline of
// its own shape behind it, which stays; a blow that would flash the whole skeleton leaves it dark;
// the deaf windows keep their lengths.
TEST(CollisionControl, WithReduceMotionABrokenBoneIsOutlinedAndTheSkeletonDoesNotFlash) {
    // The second part weighs in at about 2.06 million newtons, past the million that sets off the
    // whole skeleton.
    HangingFigure w({HangingPart{"a"}, HangingPart{"b", 2.1e5f, 1000}});
    // Set after the figure has started, so the choice has to be made from the setting as it stands
    // when the hit comes.
    w.store.setInt("ReduceMotion", 1);
    w.parts[0]->maxForce = w.force(0) / 2;
    w.hit(0);
    EXPECT_FALSE(w.boneShown(0)) << "the bone picture flashed";
    const SpriteRenderer* outline = w.parts[0]->brokenOutline.get();
    ASSERT_NE(outline, nullptr);
    EXPECT_EQ(outline->sprite, w.parts[0]->sprMain->sprite) << "the outline is the part's own shape";
    EXPECT_LT(outline->sortingOrder, w.parts[0]->sprMain->sortingOrder) << "drawn behind the part";
    w.seconds(1.0);
    EXPECT_TRUE(outline->isActiveAndEnabled()) << "the outline stays";
    EXPECT_FALSE(w.boneShown(0));
    EXPECT_FALSE(w.parts[0]->blockdame);

    w.hit(1);
    // The skeleton flash still runs as a state and keeps the part deaf; only its pictures are left
    // out.
    EXPECT_TRUE(w.parts[1]->isShowbomeAll);
    EXPECT_FALSE(w.boneShown(1));
    EXPECT_EQ(w.overlayAlpha(1), 0);
    EXPECT_TRUE(w.parts[1]->blockdame);
    w.seconds(1.1);
    EXPECT_FALSE(w.parts[1]->blockdame);
}

TEST(CollisionControl, ContactsThatAreNotImpacts) {
    struct Case {
        const char* what;
        bool otherIsPlayer;
        bool dame;
    };
    // The first row differs from a scoring hit only in the other object's layer, the second only
    // in the figure's dame switch.
    const Case cases[] = {{"another part of the figure", true, true}, {"while damage is off", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HangingFigure w;
        GameObject& other = w.engine.createObject("Other");
        if (c.otherIsPlayer) other.setLayer(Layers::indexOf("Player"));
        w.figure->dame = c.dame;
        w.hit(0, &other);
        EXPECT_EQ(w.damage(), 0);
        EXPECT_EQ(w.overlayAlpha(), 0);
        // An ignored contact must not open the deaf window, or brushing against itself would
        // shield the part from a real impact right after.
        EXPECT_FALSE(w.parts[0]->blockdame);
    }
}

TEST(CollisionControl, AboveAMillionNewtonsTheWholeSkeletonFlashesAndNoBoneCounts) {
    // The second part weighs only about 10 N. It lights up because the flash belongs to the whole
    // figure, not because of its own load.
    HangingFigure w({HangingPart{"a", 2.1e5f, 1000}, HangingPart{"b", 1, 1000}});
    const float f = w.force(0);
    ASSERT_GT(f, 1e6f);
    w.hit(0);
    // About 2.06 million newtons at the double rate make some 412,000 points.
    EXPECT_EQ(w.damage(), int(f * 0.2f)) << "it still scores";
    // The force is far past maxForce too, but the skeleton flash takes the place of a broken bone:
    // no count and no slow motion.
    EXPECT_EQ(w.figure->countTimeBone, 0);
    EXPECT_FALSE(w.slow->slowOnHit());
    EXPECT_TRUE(w.figure->isShowBoneall);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(w.parts[i]->isShowbomeAll);
        EXPECT_TRUE(w.boneShown(i));
        EXPECT_EQ(w.overlayAlpha(i), 255);
    }
    w.hit(1);
    EXPECT_EQ(w.damage(), int(f * 0.2f)) << "every part is deaf during the flash";

    // The flash is still on after 0.9 s and over by 1.1 s, much longer than the 0.2 s of an
    // ordinary hit.
    w.seconds(0.9);
    EXPECT_TRUE(w.boneShown(1));
    w.seconds(0.2);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(w.boneShown(i));
        EXPECT_EQ(w.overlayAlpha(i), 0);
        EXPECT_FALSE(w.parts[i]->blockdame);
    }
    EXPECT_FALSE(w.figure->isShowBoneall);
}

TEST(CollisionControl, TheIntroFigureBruisesButNeverScoresOrSlowsTheGame) {
    HangingFigure w({HangingPart{}}, /*withHud=*/false);
    EXPECT_TRUE(w.parts[0]->intro);
    // Twice the maxForce is capped at alpha 255 and breaks the bone. The figure counts the break
    // even in the intro, but time keeps its normal speed.
    w.parts[0]->maxForce = w.force() / 2;
    w.hit();
    EXPECT_EQ(w.overlayAlpha(), 255);
    EXPECT_EQ(w.figure->countTimeBone, 1);
    EXPECT_EQ(w.engine.time().timeScale, 1.0f);
}

/// The round's dust and blood pools and the hit-sound slot, beside a hanging figure.
struct Splashes {
    // Inactive until the pools, the player and the clip are assigned, so that the managers do not
    // start without them.
    explicit Splashes(Engine& engine) {
        GameObject& o = engine.createObject("Effects");
        o.setActive(false);
        dust = &o.addBehaviour<DustManager>();
        dust->obs = &pool(engine, o, "DustPool", "effects/Dust");
        dust->Bloods = &pool(engine, o, "BloodPool", "effects/Blood");
        sound = &o.addBehaviour<SoundScript>();
        sound->ads = {&engine.createObject("hits", &o).addBehaviour<SoundPlayer>()};
        sound->clipBodyHit = {AudioSystem::of(engine).clips().find("hit_1")};
        o.setActive(true);
    }
    static CreateObjectPooling& pool(Engine& engine, GameObject& parent, const char* name, const char* effect) {
        auto& p = engine.createObject(name, &parent).addBehaviour<CreateObjectPooling>();
        p.pref.name = effect;
        p.maxnumOb = 4;
        return p;
    }
    // Counts the effects in use, by their active state. Empty entries of the pool are skipped.
    static int busy(const CreateObjectPooling* p) {
        int n = 0;
        for (auto& o : p->objectsPool) n += o && o->activeSelf() ? 1 : 0;
        return n;
    }
    DustManager* dust;
    SoundScript* sound;
};

TEST(CollisionControl, HardImpactsBleedAndOnAPlatformRaiseDustWithAThump) {
    // Three strengths tell the effects apart. A ratio of 4 gives alpha 63, 2 gives 127 and 255 /
    // 200.5 gives 200. Dust needs a platform and the middle strength; blood needs the highest and
    // comes on any surface.
    struct Case {
        const char* what;
        float maxForceOverF;
        bool platform;
        bool blood, dust;
    };
    const Case cases[] = {
        {"alpha 63 on a platform: a bruise only", 4.0f, true, false, false},
        {"alpha 127 on a platform: dust and a thump", 2.0f, true, false, true},
        {"alpha 127 on a wall: nothing", 2.0f, false, false, false},
        {"alpha 200 on a platform: blood, dust and a thump", 255.0f / 200.5f, true, true, true},
        {"alpha 200 on a wall: blood only", 255.0f / 200.5f, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HangingFigure w;
        Splashes fx(w.engine);
        GameObject& ground = w.engine.createObject("Ground");
        ground.setTag("PLATFORM");
        w.parts[0]->maxForce = w.force() * c.maxForceOverF;
        w.hit(0, c.platform ? &ground : w.wall);
        EXPECT_EQ(Splashes::busy(fx.dust->Bloods.get()), c.blood ? 1 : 0);
        EXPECT_EQ(Splashes::busy(fx.dust->obs.get()), c.dust ? 1 : 0);
        // The thump goes with the dust, so it stays silent on a wall even when the hit bleeds.
        EXPECT_EQ(fx.sound->ads[0]->isPlaying(), c.dust);
    }
}

TEST(CollisionControl, InTheIntroAHardLandingBleedsWhereThePartIsInsteadOfRaisingDust) {
    HangingFigure w({HangingPart{}}, /*withHud=*/false);
    Splashes fx(w.engine);
    GameObject& ground = w.engine.createObject("Ground");
    ground.setTag("PLATFORM");
    // Alpha 200, the same strength that outside the intro gives one splash of blood and dust on a
    // platform.
    w.parts[0]->maxForce = w.force() * 255.0f / 200.5f;
    w.hit(0, &ground);
    EXPECT_EQ(Splashes::busy(fx.dust->Bloods.get()), 2) << "once for the force, once for the landing";
    EXPECT_EQ(Splashes::busy(fx.dust->obs.get()), 0);
    EXPECT_FALSE(fx.sound->ads[0]->isPlaying());
    EXPECT_EQ(fx.dust->Bloods->objectsPool[0]->transform().position(), w.parts[0]->transform().position());
}

TEST(CollisionControl, TakeDameMarksEveryPartAtOnce) {
    HangingFigure w({HangingPart{"a"}, HangingPart{"b"}, HangingPart{"c"}});
    // Called on one part, yet it reaches the two others through their figure. Nothing is measured,
    // so nothing is scored.
    w.parts[1]->_TakeDame();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(w.parts[i]->blockdame) << i;
        EXPECT_EQ(w.overlayAlpha(i), 0) << "a part with a maxForce shows no bruise";
    }
    EXPECT_EQ(w.damage(), 0);
    w.seconds(0.3);
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(w.parts[i]->blockdame) << i;
}

TEST(CollisionControl, TheSpinePartsBendFurtherThanTheirLimitsSay) {
    HangingFigure w({HangingPart{"spine"}, HangingPart{"spine (1)"}, HangingPart{"spine (2)"}, HangingPart{"head"}});
    // The fixture asks for 60 on every part. The spine's names add 15, 20 and 30 to the upper
    // limit; the head keeps its 60.
    const float upper[] = {75, 80, 90, 60};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(w.parts[i]->angleNormal[1], upper[i]) << w.parts[i]->gameObject().name();
        // The widened value has to reach the hinge as well, not just the part's own record of it.
        EXPECT_FLOAT_EQ(w.parts[i]->hingeJoint2D->limits().max, upper[i]);
    }
}

TEST(CollisionControl, ASeatedPartIsHeldWithin10DegreesOfItsSeatAngle) {
    HangingFigure w({HangingPart{}}, true, /*seated=*/true);
    // The part hangs straight, so this angle is near 0 and the range around it comes to about -10
    // to 10, in place of the usual -60 to 60.
    const float j = w.parts[0]->hingeJoint2D->jointAngle();
    EXPECT_NEAR(w.parts[0]->angleIdleWithVehicle[0], j - 10, 0.5f);
    EXPECT_NEAR(w.parts[0]->hingeJoint2D->limits().min, -10, 0.5f);
    EXPECT_NEAR(w.parts[0]->hingeJoint2D->limits().max, 10, 0.5f);
}

}  // namespace
}  // namespace cc::test
