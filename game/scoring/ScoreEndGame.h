#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The end-of-round panel of the map scene: the six score rows, the coins the round earned and the
/// offer to double them by rewarded video. The round's own coins are credited by score accounting
/// before the panel shows; the panel only ever adds the video bonus on top.
///
/// The panel animates while the game is halted, so its animator runs on real time. Its show clip
/// ends by calling endShow; its hide transition ("Off") ends by deactivating the panel.
class ScoreEndGame : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<cc::Animator> anim;            // trigger "show", bool "On", trigger "Off"
    std::vector<cc::Ref<cc::Text>> TEXTS;  // the row labels; entry 0 is the coin row
    cc::Ref<cc::Button> DoubleCoinBtn;
    cc::Ref<cc::GameObject> TextLastEarn;  // group with the coins before doubling
    cc::Ref<cc::GameObject> TexDouble;     // group with the doubled coins
    cc::Ref<cc::Text> TextLastEarnTxt;
    cc::Ref<cc::Text> TextDoubleTxt;

    /// The round's coins, read back from the coin row.
    int CoinsEarn = 0;

    /// Copies the row texts onto TEXTS (entry i gets texts[i]) and reads the coins back from row 0.
    void SetScore(const std::vector<std::string>& texts);
    /// Activates the panel and plays its show animation from the start.
    void SHOW();
    /// The end of the show animation: the animator stops and the game stays halted.
    void endShow();
    /// The double-coin button: one doubling per round, so the button goes away at the first tap.
    void DoubleCoinCall();
    /// The free-coins button: a rewarded video that pays 1000 coins when watched.
    void CoinCall();
    /// Pays the doubling once the rewarded video has completed: the panel shows the round's coins
    /// and their double, and the double is credited.
    void DoubleCoinCallBack();
    /// Credits `c` coins and stores the balance, then refreshes the HUD's coin label, plays the chime
    /// and counts one doubling. The feedback steps are each guarded: a missing object is logged and
    /// skipped.
    void SetCoins(int c);
    void setCoinBtn(bool b);
    /// Re-arms the double-coin offer for the next round.
    void ResetDoubleCoinText();
    /// Plays the hide transition.
    void HideAnimation();
    /// Clears "On" and "Off".
    void ResetAnimationParameters();

    static void describe(cc::TypeInfo<ScoreEndGame>& t) {
        t.field("anim", &ScoreEndGame::anim)
            .field("TEXTS", &ScoreEndGame::TEXTS)
            .field("DoubleCoinBtn", &ScoreEndGame::DoubleCoinBtn)
            .field("TextLastEarn", &ScoreEndGame::TextLastEarn)
            .field("TexDouble", &ScoreEndGame::TexDouble)
            .field("TextLastEarnTxt", &ScoreEndGame::TextLastEarnTxt)
            .field("TextDoubleTxt", &ScoreEndGame::TextDoubleTxt)
            .handler("SHOW", &ScoreEndGame::SHOW)
            .handler("endShow", &ScoreEndGame::endShow)
            .handler("DoubleCoinCall", &ScoreEndGame::DoubleCoinCall)
            .handler("CoinCall", &ScoreEndGame::CoinCall)
            .handler("DoubleCoinCallBack", &ScoreEndGame::DoubleCoinCallBack)
            .handler("SetCoins", &ScoreEndGame::SetCoins)
            .handler("setCoinBtn", &ScoreEndGame::setCoinBtn)
            .handler("ResetDoubleCoinText", &ScoreEndGame::ResetDoubleCoinText)
            .handler("HideAnimation", &ScoreEndGame::HideAnimation)
            .handler("ResetAnimationParameters", &ScoreEndGame::ResetAnimationParameters);
    }

protected:
    void created() override;
    void start() override;

private:
    /// CoinsEarn from the coin row; a row that is not a whole number is logged and changes nothing.
    void readCoinsBack();
};
