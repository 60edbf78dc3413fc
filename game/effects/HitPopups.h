#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

/// The short pop-ups where a hit lands in the round: the part and its points ("头部 +320"), a
/// broken bone in the bone colour ("头部骨折 +320"), and over them the combo while hits follow
/// within half a second ("连击 ×3"). Each is pinned to the world point it came from, rises a little,
/// fades in and is gone within a second of real time (slow motion does not hold it). It lives on
/// a canvas of its own under the HUD, so it never covers the HUD. With the comfort setting that
/// reduces motion (stored "ReduceMotion" = 1) none shows.
///
/// Content: `chips` are the pop-ups it reuses in turn, `comboChip` the combo's: each a faded group
/// (a dark chip that keeps the text readable over sky and ground) holding its Text. A new pop-up
/// pushes those still showing up a place; the combo shows under the hit.
class HitPopups : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<HitPopups> Instance;

    static constexpr float kLife = 0.9f;  // real seconds a pop-up shows
    static constexpr float kFadeIn = 0.1f;
    static constexpr float kRise = 24.0f;   // canvas pixels it rises over its life
    static constexpr float kStack = 42.0f;  // canvas pixels between pop-ups showing at once

    std::vector<cc::Ref<cc::CanvasGroup>> chips;
    cc::Ref<cc::CanvasGroup> comboChip;

    /// A hit on body part `part` (its place in kBodyParts) worth `points` at world point `at`;
    /// `broke` when it broke the bone; `combo` the hits of its combo so far.
    void showHit(cc::Vec2 at, int part, int points, bool broke, int combo);

    static void describe(cc::TypeInfo<HitPopups>& t) {
        t.field("chips", &HitPopups::chips).field("comboChip", &HitPopups::comboChip);
    }

protected:
    void created() override { Instance = this; }
    void start() override;
    void lateUpdate() override;

private:
    struct Popup {
        cc::CanvasGroup* chip = nullptr;
        cc::Text* label = nullptr;
        cc::Vec2 at;
        float lift = 0;  // canvas pixels above the point, for the pop-ups it came after
        float age = kLife;
        bool showing() const { return chip && age < kLife; }
    };
    static Popup popupOf(cc::CanvasGroup* chip);
    void launch(Popup& popup, cc::Vec2 at, float lift);
    void place(Popup& popup, float dt);

    std::vector<Popup> popups_;
    Popup combo_;
    size_t next_ = 0;
};
