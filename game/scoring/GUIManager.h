#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/storage/CounterEvent.h"

class FireworkScript;
class MissionControl;
class PlayerControlManager;
class ScoreEndGame;
class VehicleSelectManager;
class VehiclesTrail;

/// The round scene's HUD and round-end coordinator. It keeps the coin label, the rest countdown,
/// the eject button, the in-round control panel and the vehicle button's badge up to date for the
/// round; it runs the end of a scored round (halt the game, show the end panel, hide the launch
/// controls, report achievement progress); it handles the pause, resume, again and to-menu buttons
/// and the vehicle button that opens the shop; and it opens the vehicle trial when the scene starts.
///
/// Its registration is what makes a scene a playable map: a figure placed while no HUD is
/// registered is the home screen's intro and never scores. So it registers early in its first
/// frame, before the launch control places the first figure.
///
/// Every freeze here sets BadLogic::pause before it sets the time scale to 0, and every thaw sets
/// the time scale to 1 before it clears the flag: while the flag is clear, slow motion rewrites the
/// time scale every frame.
class GUIManager : public cc::Behaviour {
public:
    /// The scene's HUD; set at its first frame.
    static inline cc::InstanceSlot<GUIManager> Instance;

    // Configuration (scene data).
    cc::Ref<cc::GameObject> panelUIGPL;       // the in-round control panel shown before a launch
    cc::Ref<cc::Text> txtCountdown;           // the countdown number while the figure rests
    cc::Ref<PlayerControlManager> ControlManager;
    cc::Ref<cc::GameObject> goBtnEject;       // the eject button (vehicle rounds)
    cc::Ref<cc::Text> txtCoinmain;            // the coin balance
    cc::Ref<ScoreEndGame> scoreEndGame;       // the end-of-round panel
    cc::Ref<MissionControl> missionControl;   // the mission and its banner
    cc::Ref<VehicleSelectManager> vehicleSelect;  // the vehicle shop
    cc::Ref<cc::Text> textStatus;             // the number on the vehicle button's badge
    cc::Ref<cc::GameObject> statusVehicle;    // the badge: locked vehicles the balance can buy
    cc::Ref<VehiclesTrail> vehiclesTrail;     // the vehicle trial, opened when the scene starts
    cc::Ref<FireworkScript> fireWork;         // over the end panel of a scored round
    cc::Ref<cc::GameObject> panelPause;       // the pause layer: dims and blocks everything under it

    /// The coin label shows the balance. It follows every change of the balance by itself.
    void UpdateTextCoin();
    /// Shows the countdown label (enabling it if needed) with this text. The vehicle has stopped
    /// by then, so the eject button goes.
    void _Countdown(const std::string& text);
    void disable_txtCountdown();
    /// A round that ended with no damage is simply repeated: the launch control resets it and a
    /// toast tells the player that nothing was hit.
    void _reset();
    void _PanelUIGPLStatus(bool status);
    void showButtonEject();
    void hideButtonEject();
    /// Closes the vehicle trial: its offer is for the next launch, so it goes once the play button
    /// is pressed instead of covering the flight and the end panel.
    void hideVehiclesTrail();
    /// The end of a scored round: halts the game, shows the end panel and the fireworks, hides the
    /// launch controls and reports achievement progress.
    void OnEndGame();
    void showEndGame();
    /// Pause and resume buttons. The pause panel itself is shown and hidden by the buttons' own
    /// wiring in the scene.
    void showPause();
    void hidePause();
    /// The end panel's retry: a fresh figure on the same map, the game running again.
    void ClickAgain();
    /// Back to the home screen. The time scale and the pause flag are left to the home screen.
    void ClickToMenu();
    /// The vehicle button: opens the shop.
    void OnClick_Vehicle();
    /// Closes the shop and refreshes the badge (after a slot was picked).
    void HideSelectVehicle();
    /// The badge shows how many locked vehicles the balance could buy, and hides at none.
    void UpdateStatusVehicle();

    static void describe(cc::TypeInfo<GUIManager>& t);

protected:
    void created() override;
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    CounterEvent::Subscription balanceListener = 0;  // on CoinManager::BalanceChanged while the HUD lives
    cc::Routine refreshBadgeLater();
};
