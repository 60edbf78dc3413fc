#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

/// The end panel's replay buttons. 回放 shows the round just finished from its start in the replay
/// viewer (whose panel puts the HUD away and gives it back); once the viewer is left the panel is
/// back as it was, on the page it showed. 保存 keeps the round in the
/// replays folder, once, and says where. It also gives the crash report its slowed-down replay of
/// the best moment (MomentReplay), which goes back to the report the same way.
///
/// Without a recording of the round (a game that does not record its rounds) the buttons are
/// hidden.
class EndPanelReplay : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> buttons;  // 回放 and 保存
    cc::Ref<cc::Button> btnWatch, btnSave;
    cc::Ref<cc::Text> txtSave;           // the caption of 保存
    cc::Ref<cc::Text> txtSaved;          // 已保存到, or that it could not be saved
    cc::Ref<cc::Text> txtPath;           // the file, inside the data folder

    /// 回放: the round from its start, as it happened.
    void Watch();
    /// 保存: the round into the replays folder; a second press keeps no second copy.
    void Save();
    bool watching() const { return watching_; }

    static void describe(cc::TypeInfo<EndPanelReplay>& t);

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    void watchFrom(uint32_t step, float speed);
    void refresh();

    bool watching_ = false;
    uint32_t shownRound_ = 0;  // the recorded round the buttons were last set up for
    bool saved_ = false;       // 保存 has kept that round
};
