#pragma once
// The offer panel: the offer, sale, red-packet and gift pop-ups and the sale button, shown and
// hidden through their state machines (trigger "On" shows, trigger "Off" hides; each clears the
// other first). On start it picks one of four sale offers by the number of maps owned, and every
// frame it writes the coin balance into its two labels.
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {
class Animator;
class Text;
}

class iapShow : public cc::Behaviour {
public:
    static constexpr const char* REDPACKET = "REDPACKET";
    static constexpr const char* GIFT = "GIFT";

    // ---- configuration ----
    cc::Ref<cc::GameObject> IAP_Obj;  // the offer pop-up
    cc::Ref<cc::Animator> iapAnimator;
    cc::Ref<cc::GameObject> SaleOff_Obj;  // the sale pop-up
    cc::Ref<cc::Animator> SaleOffAnimator;
    cc::Ref<cc::Animator> SaleOffBtnAnimator;  // the sale button
    cc::Ref<cc::Text> TextCoins;
    cc::Ref<cc::Text> TextCoins1;
    cc::Ref<cc::GameObject> SaleObj1, SaleObj2, SaleObj3, SaleObj4;  // one of them is shown
    cc::Ref<cc::GameObject> RedPacket;  // the red-packet pop-up
    cc::Ref<cc::GameObject> Gift;       // the gift pop-up
    int randomSaleObj = 1;  // the sale offer shown, 1 to 4; kept with exactly five maps owned

    // ---- state ----
    bool isClickGift = false;  // the gift button was pressed and no answer has come yet

    void IAP_Show();
    void IAP_Hide();
    void SaleOff_Show();
    void SaleOff_Hide();
    void SaleOffBtn_Show();
    void SaleOffBtn_Hide();
    void RedPacket_Show();
    void RedPacket_Hide();
    void Gift_Show();
    void Gift_Hide();
    /// Notes that the red packet has been dismissed (saved once), then hides it.
    void SetRedPacket();
    /// With a host app: marks a gift asked for, when none is pending.
    void GiftBtn();
    /// The answer to a gift: a confirmed one is noted (saved).
    void GetGitgCallBack(bool b);
    void QuitGame() {}
    void ResetAnimationParameters();
    void ResetSaleOffParameters();
    void ResetSaleOffBtnParameters();

    /// The sale offer for `mapsOwned` maps: 1 up to 4 maps, the scene's choice at 5, one of 2 to 4
    /// up to 12, any of the four beyond.
    int chooseSaleObj(int mapsOwned);

    static void describe(cc::TypeInfo<iapShow>& t);

protected:
    void start() override;
    void update() override;
};
