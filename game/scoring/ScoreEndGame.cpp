/*
 * Fills the end-of-round panel from finished row texts and handles the offer to double the round's
 * coins. The work is split over separate calls: SetScore writes the labels and parses the coin row
 * into CoinsEarn, DoubleCoinCall only asks for the video, and DoubleCoinCallBack pays from
 * CoinsEarn. SetScore therefore has to come before the callback, or an older amount is doubled.
 * ResetDoubleCoinText undoes the visible effects of the offer before the next round.
 */
#include "game/scoring/ScoreEndGame.h"

#include <charconv>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/core/CoinPayment.h"
#include "game/core/MaybeMissing.h"
#include "game/rewards/AdBtns.h"
#include "game/storage/CoinManager.h"

void ScoreEndGame::created() {
    if (cc::Button* b = DoubleCoinBtn.get()) b->interactable = true;
}

void ScoreEndGame::start() {
    readCoinsBack();
    setText(TextDoubleTxt, "");
    setActive(TextLastEarn, false);
    setActive(TexDouble, false);
}

void ScoreEndGame::SetScore(const std::vector<std::string>& texts) {
    // Stops at the shorter of the two lists, so labels without a matching text keep what they
    // showed before.
    for (size_t i = 0; i < TEXTS.size() && i < texts.size(); ++i) setText(TEXTS[i], texts[i]);
    readCoinsBack();
}

void ScoreEndGame::readCoinsBack() {
    if (TEXTS.empty() || !TEXTS[0]) {
        cc::logError("ScoreEndGame on '" + gameObject().path() + "': no coin row (TEXTS entry 0) to read the coins from");
        return;
    }
    const std::string& row = TEXTS[0]->text;
    int value = 0;
    auto [end, ec] = std::from_chars(row.data(), row.data() + row.size(), value);
    // from_chars accepts a numeric prefix, so the end pointer is checked too: "120 x" parses as
    // 120 but stops at the space and is rejected. A number too large for int fails through ec.
    // CoinsEarn then keeps its previous value.
    if (row.empty() || ec != std::errc() || end != row.data() + row.size()) {
        cc::logError("ScoreEndGame on '" + gameObject().path() + "': the coin row \"" + row +
                     "\" is not a whole number of coins");
        return;
    }
    CoinsEarn = value;
}

void ScoreEndGame::SHOW() {
    gameObject().setActive(true);
    if (cc::Animator* a = anim.get()) {
        // endShow leaves the animator disabled, so a panel shown a second time needs it enabled
        // again for the trigger to play.
        a->setEnabled(true);
        a->reset();
        a->setTrigger("show");
    }
}

void ScoreEndGame::endShow() {
    if (cc::Animator* a = anim.get()) a->setEnabled(false);
    // No method of this class sets the time scale back, so the code that leaves the panel has to
    // restart game time.
    engine().time().timeScale = 0;
}

void ScoreEndGame::DoubleCoinCall() {
    cc::Button* b = DoubleCoinBtn.get();
    // Remembers whether this very call took the button away. If no video starts, only then is it
    // brought back; a button that was already locked stays as it was.
    const bool hidNow = b && b->interactable;
    if (hidNow) {
        b->interactable = false;
        b->gameObject().setActive(false);
    }
    AdBtns* offers = engine().findFirst<AdBtns>();
    if (!offers) {
        cc::logError("ScoreEndGame.DoubleCoinCall: no AdBtns in the scene to ask for the video");
        return;
    }
    // No video started, so none will pay: the offer stays for another try.
    if (!offers->askForTwoCoinsVideo() && hidNow) {
        b->interactable = true;
        b->gameObject().setActive(true);
    }
}

void ScoreEndGame::CoinCall() {
    if (AdBtns* offers = engine().findFirst<AdBtns>())
        offers->FreeCoinsByVedio();
    else
        cc::logError("ScoreEndGame.CoinCall: no AdBtns in the scene to ask for the video");
}

void ScoreEndGame::DoubleCoinCallBack() {
    setActive(TextLastEarn, true);
    setActive(TexDouble, true);
    cc::logDebug(std::to_string(CoinsEarn));
    setText(TextLastEarnTxt, std::to_string(CoinsEarn));
    // A plain addition of two large ints could overflow, which is undefined, so the sum goes
    // through CoinManager. For 120 coins the panel shows 120 and 240, and 240 is what SetCoins
    // receives.
    const int doubled = CoinManager::saturatingSum(CoinsEarn, CoinsEarn);
    setText(TextDoubleTxt, std::to_string(doubled));
    // The two groups shown above replace the coin row. Blanking it does not touch CoinsEarn, which
    // was parsed earlier.
    if (!TEXTS.empty()) setText(TEXTS[0], "");
    SetCoins(doubled);
}

void ScoreEndGame::SetCoins(int c) {
    payCoins(engine(), c, {.countsAsVideoPayout = "the coin doubling", .reportMissing = true});
}

void ScoreEndGame::setCoinBtn(bool b) {
    if (cc::Button* button = DoubleCoinBtn.get()) button->interactable = b;
}

// Reverses both DoubleCoinCall, which hid and locked the button, and DoubleCoinCallBack, which
// showed the two groups. CoinsEarn stays until the next SetScore.
void ScoreEndGame::ResetDoubleCoinText() {
    setActive(TextLastEarn, false);
    setActive(TexDouble, false);
    setText(TextLastEarnTxt, "");
    setText(TextDoubleTxt, "");
    if (cc::Button* b = DoubleCoinBtn.get()) {
        b->interactable = true;
        b->gameObject().setActive(true);
    }
}

void ScoreEndGame::HideAnimation() {
    cc::Animator* a = anim.get();
    if (!a) return;
    a->setBool("On", false);
    a->setTrigger("Off");
    // The show animation disabled the animator at its end; the hide transition needs it running.
    // Its clip deactivates the panel when it has played.
    a->setEnabled(true);
}

void ScoreEndGame::ResetAnimationParameters() {
    if (cc::Animator* a = anim.get()) {
        a->setBool("On", false);
        a->setBool("Off", false);
    }
}
