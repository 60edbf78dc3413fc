/*
 * Shows short captions at the world points of hits, using a fixed ring of chips plus one for the
 * combo. start gathers and hides the chips, showHit fills and launches one, and lateUpdate ages
 * and places those showing until they expire. A popup's age alone decides whether it is showing,
 * so idle ones cost only a check.
 */
#include "game/effects/HitPopups.h"

#include <algorithm>
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/scoring/BodyParts.h"
#include "game/storage/StoredKeys.h"

namespace {

const cc::Color kHitColour = cc::Color::rgba8(255, 244, 214);
const cc::Color kBoneColour = cc::Color::rgba8(120, 220, 255);
const cc::Color kComboColour = cc::Color::rgba8(244, 196, 48);

bool motionReduced() {
    const cc::SettingsStore* store = StoredKeys::store();
    return store && store->getInt(StoredKeys::ReduceMotion, 0) == 1;
}

}  // namespace

HitPopups::Popup HitPopups::popupOf(cc::CanvasGroup* chip) {
    Popup popup;
    popup.chip = chip;
    popup.label = chip ? chip->gameObject().getBehaviourInChildren<cc::Text>(true) : nullptr;
    if (chip) chip->gameObject().setActive(false);
    return popup;
}

void HitPopups::start() {
    popups_.clear();
    for (const auto& chip : chips) {
        Popup popup = popupOf(chip.get());
        // Chips without a label are dropped here, which lets showHit write to the label without
        // testing it.
        if (popup.label) popups_.push_back(popup);
    }
    combo_ = popupOf(comboChip.get());
}

void HitPopups::showHit(cc::Vec2 at, int part, int points, bool broke, int combo) {
    if (popups_.empty() || part < 0 || part >= kBodyPartCount || motionReduced()) return;
    // The pop-ups still showing move up a place: the newest is the one nearest the hit.
    for (Popup& shown : popups_)
        if (shown.showing()) shown.lift += kStack;
    // Slots are taken in turn, so with three chips the fourth hit takes over the first, even if it
    // is still showing. Launching resets its lift to 0; three quick hits thus sit at 84, 42 and 0.
    Popup& popup = popups_[next_];
    next_ = (next_ + 1) % popups_.size();
    const std::string caption(kBodyParts[size_t(part)].caption);
    popup.label->text = caption + (broke ? "骨折 +" : " +") + std::to_string(points);
    popup.label->color = broke ? kBoneColour : kHitColour;
    launch(popup, at, 0);
    if (combo < 2 || !combo_.label) return;
    combo_.label->text = "连击 ×" + std::to_string(combo);
    combo_.label->color = kComboColour;
    // The combo is not in popups_, so later hits do not lift it; it starts 50.4 canvas pixels
    // below the point.
    launch(combo_, at, -kStack * 1.2f);  // under the hit, clear of the rising pop-ups
}

void HitPopups::launch(Popup& popup, cc::Vec2 at, float lift) {
    popup.at = at;
    popup.lift = lift;
    popup.age = 0;
    popup.chip->gameObject().setActive(true);
    // Placing with no time elapsed sets position and alpha at once, so the chip does not appear
    // with those of its previous use.
    place(popup, 0);
}

void HitPopups::lateUpdate() {
    const float dt = engine().time().unscaledDeltaTime;
    for (Popup& popup : popups_) place(popup, dt);
    place(combo_, dt);
}

void HitPopups::place(Popup& popup, float dt) {
    if (!popup.showing()) return;
    popup.age += dt;
    if (popup.age >= kLife) {
        popup.chip->gameObject().setActive(false);
        return;
    }
    const cc::Camera* camera = cc::Camera::main(engine());
    // Age has already advanced, so a popup still expires on time while there is no main camera.
    if (!camera) return;
    const cc::Vec2 canvas = camera->worldToCanvas(popup.at);
    const float life = popup.age / kLife;
    // Canvas points run down from the top; the chip's position runs up from the canvas's top.
    popup.chip->gameObject().transform().setLocalPosition({canvas.x, -canvas.y + popup.lift + kRise * life});
    const float fadeIn = std::min(1.0f, popup.age / kFadeIn);
    // Stays at 1 for the first two thirds of the life, 0.6 seconds, then falls evenly to 0; at
    // 0.75 seconds it is 0.5.
    const float fadeOut = std::min(1.0f, (1 - life) * 3);
    popup.chip->alpha = std::min(fadeIn, fadeOut);
}
