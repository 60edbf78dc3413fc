#pragma once
// The prize wheel: six coin prizes, a number of spins a UTC day ("dayTimeKey"), the first of them
// free and the others each bought with a rewarded video. The prize is drawn before the wheel
// moves; the wheel then makes ten full turns and stops with the drawn sector under the pointer
// (sector k at -60·k degrees), and the prize is paid. A video takes the prize four more times.
//
// The spins refill to `freeDayTime` only when the panel object is created on a new day; the panel
// is opened and closed by toggling its first child, so it stays alive while the scene lasts. The
// wheel turns on real time, so it spins the same on a home screen frozen in slow motion.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {
class Button;
class Text;
}

class Dial : public cc::Behaviour {
public:
    static constexpr const char* newDayKey = "newDayKey";
    static constexpr const char* dayTimeKey = "dayTimeKey";

    // ---- configuration ----
    int freeDayTime = 4;  // spins granted at the start of each day
    cc::Ref<cc::GameObject> dialPanel;  // the wheel's controls
    cc::Ref<cc::GameObject> _dial;      // the wheel, turned about the view axis
    cc::Ref<cc::Button> freeButton;
    cc::Ref<cc::Button> vedioButton;
    cc::Ref<cc::Text> timeOut;  // shown when no spins are left today
    cc::Ref<cc::Button> close;
    cc::Ref<cc::GameObject> rewardPanel;  // the prize pop-up
    cc::Ref<cc::Text> rewardTxt;
    cc::Ref<cc::Button> max5button;
    cc::Ref<cc::Button> closeReward;
    cc::Ref<cc::Text> closeCutdown;  // the pop-up's countdown; its parent goes when closeReward shows

    // ---- set on construction ----
    std::vector<int> rewardNumbs{888, 666, 400, 300, 200, 100};  // coins of sectors 1 to 6
    bool _isPause = true;   // at rest: may be spun
    int _cyclesNum = 10;    // full turns per spin
    float _duration = 3;    // seconds of a spin
    int curRotNumb = 0;     // sector of the last prize paid, 1 to 6

    /// Opens (with interstitial 2) or closes the panel; either way the wheel view shows, not the pop-up.
    void DialActive(bool open);
    /// Spins, when spins are left today and the wheel is at rest.
    void Rotate();
    /// Draws the prize: sector 1 to 6.
    int GetGift();
    /// The sector of a draw from 1 to 100 (5%, 10%, 10%, 20%, 25%, 30% for sectors 1 to 6).
    static int sectorOfDraw(int draw);
    /// The prize pop-up's message for a sector.
    std::string rewardMessage(int sector) const;
    /// The five-times video was watched: four times the last prize again.
    void reward5MaxCallBack();
    void addCoins(int value);
    /// The free button at exactly 4 spins left, the video button below that, `timeOut` at none.
    void UpdateStatus();
    /// Shows the pop-up's close button in place of its countdown.
    void delayToshowClose();

    int dayTime() const;
    void setDayTime(int spins);
    /// Whether "newDayKey" is missing (it is created as "0") or not today's date.
    bool newDay() const;
    /// false stores today's date. Either way the buttons are refreshed.
    void setNewDay(bool value);

    static void describe(cc::TypeInfo<Dial>& t);

protected:
    void created() override;
    void start() override { UpdateStatus(); }

private:
    void finishSpin(int sector);
    void requestVideo(void (Dial::*completion)());
};
