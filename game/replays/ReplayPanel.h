#pragma once
#include <cstdint>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/services/replay/ReplayRecord.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/replays/ReplayCamera.h"

namespace cc {
class ReplayPlayhead;
class ReplayViewer;
}  // namespace cc

/// The replay viewer's controls (content/templates/replays/ReplayPanel.json), shown over the round
/// scene whenever the engine's ReplayViewer is open, whoever opened it; the round's HUD is put away
/// meanwhile (the record does not hold the figures it showed) and comes back as it was.
/// - The button row: play or pause, slower and faster (the speed between them, 1/16x to 4x), slow
///   motion, reverse (which plays), a step back or forward, the controls' toggle (everything but
///   itself goes and comes back), follow and back. Back (or Escape with no button focused) closes
///   the viewer, and the viewer tells its opener.
/// - The scrub bar: the part played so far and the playhead; pressing or dragging on it moves the
///   playhead there, and a mark above it (one shape per kind of moment, ReplayBar::shownMarks)
///   jumps to its moment when clicked.
/// - The camera (ReplayCamera): a drag on the world pans, the wheel zooms around the pointer, and
///   follow sends it back to following the figure; it follows when the viewer opens.
/// The viewer's own keys keep working; the arrows and Enter walk the buttons with the focus ring,
/// and Escape puts the ring away first.
class ReplayPanel : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> panel;     // shown while the viewer is open
    cc::Ref<cc::GameObject> controls;  // everything the controls' toggle puts away
    cc::Ref<cc::GameObject> hud;       // the round's HUD, put away while the viewer is open
    cc::Ref<cc::Text> playLabel, speedValue, reverseLabel, hudLabel, timeValue;
    cc::Ref<cc::GameObject> track;  // the scrub bar
    cc::Ref<cc::Image> played;      // its fill up to the playhead
    cc::Ref<cc::GameObject> knob;   // the playhead's knob on it
    cc::Ref<cc::Button> followButton;
    std::vector<cc::Ref<cc::GameObject>> marks;  // the slots of the bar's marks; moments past the last slot go unmarked

    void PlayPause();
    void Slower();
    void Faster();
    void SlowMotion();
    void Reverse();
    void StepBack();
    void StepForward();
    void SwitchHud();
    void Follow();
    void Back();
    /// A press on the scrub bar: the step under the pointer.
    void ScrubAtPointer();
    /// The moment of the `slot`th mark on the bar.
    void JumpToMark(int slot);

    bool isShown() const { return shown_; }
    const ReplayCamera& camera() const { return camera_; }

    static void describe(cc::TypeInfo<ReplayPanel>& t);

protected:
    void update() override;

private:
    cc::ReplayViewer& viewer();
    cc::ReplayPlayhead* playhead();
    void enter();
    void leave();
    void placeMarks(const cc::ReplayRecord& record);
    bool pointerOnUi() const;
    void takeEscape();
    /// Puts the UI's focus ring away.
    void clearFocus();
    void moveCamera();
    void scrubWhileHeld();
    void show();

    ReplayCamera camera_;
    const cc::ReplayRecord* marked_ = nullptr;  // the record whose moments the bar marks
    std::vector<size_t> markOfSlot_;            // the record's mark each used slot stands for
    bool shown_ = false;
    bool hudWasActive_ = false;
    bool dragging_ = false;  // a press on the world pans the camera until it is let go
    cc::Vec2 lastPointer_;
};
