/*
 * Drives the replay controls from one per-frame update. It compares the viewer's open state with
 * shown_ to enter or leave, lays out the marks when the record changes, then handles Escape,
 * scrubbing and the camera before writing the labels, fill and knob from the playhead. The button
 * handlers change only the playhead, the camera or what is visible, and the next show brings the
 * display into line. markOfSlot_ ties the mark slots on the bar to the record's own mark indexes,
 * for drawing as well as for jumping.
 */
#include "game/replays/ReplayPanel.h"

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/input/Input.h"
#include "engine/render/Letterbox.h"
#include "engine/scene/Engine.h"
#include "engine/services/replay/ReplayViewer.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UiLayout.h"
#include "game/core/MaybeMissing.h"
#include "game/replays/ReplayBar.h"

namespace {

/// The picture of each kind of mark, by ReplayMarkKind (content/sprites/replays.json).
const char* markSprite(cc::ReplayMarkKind kind) {
    switch (kind) {
    case cc::ReplayMarkKind::Launch: return "replay_mark_launch";
    case cc::ReplayMarkKind::BoneBreak: return "replay_mark_bone";
    case cc::ReplayMarkKind::Explosion: return "replay_mark_explosion";
    case cc::ReplayMarkKind::Eject: return "replay_mark_eject";
    case cc::ReplayMarkKind::Hit: return "replay_mark_hit";
    }
    // Reached only by a value outside the cases above, which is drawn as a hit.
    return "replay_mark_hit";
}

/// "1/16×" up to "4×".
std::string speedText(float speed) {
    // Rounded to a whole number on either side of 1: 4 gives "4×", and 0.0625 gives 1 / 0.0625 =
    // 16, so "1/16×".
    if (speed >= 1) return std::to_string(int(std::lround(speed))) + "×";
    return "1/" + std::to_string(int(std::lround(1 / speed))) + "×";
}

/// "2.4 / 9.8 秒": the playhead's time in the round and the round's length.
std::string timeText(uint32_t step, uint32_t lastStep, float stepSeconds) {
    char text[48];
    // Step 120 at 0.02 seconds a step reads as 2.4. The size argument makes an overlong text cut
    // short instead of overrunning the buffer.
    std::snprintf(text, sizeof text, "%.1f / %.1f 秒", double(float(step) * stepSeconds),
                  double(float(lastStep) * stepSeconds));
    return text;
}

/// How far along the object's canvas box the pointer is, 0..1; nothing for an object off the UI.
std::optional<float> pointerAlong(const cc::GameObject* object, cc::Vec2 pointer) {
    std::optional<cc::UiFrame> frame = object ? cc::uiFrameOf(*object) : std::nullopt;
    if (!frame) return std::nullopt;
    const cc::UiRect box = cc::canvasBounds(*frame);
    // A box without width would mean dividing by zero below.
    if (box.size.x <= 0) return std::nullopt;
    // A box starting at 100 and 400 wide puts a pointer at 200 at 0.25. A pointer left of the box
    // gives a negative value, which ReplayBar::stepAt clamps.
    return (pointer.x - box.min.x) / box.size.x;
}

/// The width of an object's own rectangle, in its parent's units.
float widthOf(const cc::GameObject* object) {
    std::optional<cc::UiFrame> frame = object ? cc::uiFrameOf(*object) : std::nullopt;
    return frame ? frame->rect.size.x : 0;
}

}  // namespace

void ReplayPanel::describe(cc::TypeInfo<ReplayPanel>& t) {
    t.field("panel", &ReplayPanel::panel)
        .field("controls", &ReplayPanel::controls)
        .field("hud", &ReplayPanel::hud)
        .field("playLabel", &ReplayPanel::playLabel)
        .field("speedValue", &ReplayPanel::speedValue)
        .field("reverseLabel", &ReplayPanel::reverseLabel)
        .field("hudLabel", &ReplayPanel::hudLabel)
        .field("timeValue", &ReplayPanel::timeValue)
        .field("track", &ReplayPanel::track)
        .field("played", &ReplayPanel::played)
        .field("knob", &ReplayPanel::knob)
        .field("followButton", &ReplayPanel::followButton)
        .field("marks", &ReplayPanel::marks)
        .handler("PlayPause", &ReplayPanel::PlayPause)
        .handler("Slower", &ReplayPanel::Slower)
        .handler("Faster", &ReplayPanel::Faster)
        .handler("SlowMotion", &ReplayPanel::SlowMotion)
        .handler("Reverse", &ReplayPanel::Reverse)
        .handler("StepBack", &ReplayPanel::StepBack)
        .handler("StepForward", &ReplayPanel::StepForward)
        .handler("SwitchHud", &ReplayPanel::SwitchHud)
        .handler("Follow", &ReplayPanel::Follow)
        .handler("Back", &ReplayPanel::Back)
        .handler("ScrubAtPointer", &ReplayPanel::ScrubAtPointer)
        .handler("JumpToMark", &ReplayPanel::JumpToMark)
        // Before whatever else hears Escape (the quit prompt), so leaving the viewer is all it does.
        .executionOrder(-100);
}

cc::ReplayViewer& ReplayPanel::viewer() { return cc::ReplayViewer::of(engine()); }

// Can be null, so each handler here tests it before use.
cc::ReplayPlayhead* ReplayPanel::playhead() { return viewer().playhead(); }

void ReplayPanel::update() {
    const bool open = viewer().isOpen();
    if (open && !shown_) enter();
    if (!open && shown_) leave();
    if (!shown_) return;
    // Compared by address, so the marks are laid out once per record and not every frame. leave
    // clears marked_, so opening the same record again lays them out afresh.
    if (viewer().record() != marked_) placeMarks(*viewer().record());
    // On the frame Escape closes the viewer, the calls below still run; pan and zoom then find no
    // camera, because giveBack has dropped it, and return at once.
    takeEscape();
    scrubWhileHeld();
    moveCamera();
    show();
}

void ReplayPanel::enter() {
    shown_ = true;
    // Read before the HUD is hidden, so that leave does not switch on a HUD that was already off.
    hudWasActive_ = hud && hud->activeSelf();
    setActive(hud, false);
    setActive(panel, true);
    setActive(controls, true);
    camera_.take(engine());
    // A drag has to start with a press that moveCamera sees, not one left over from an earlier
    // viewing.
    dragging_ = false;
    clearFocus();  // a ring left on the button that opened the viewer
}

void ReplayPanel::leave() {
    shown_ = false;
    camera_.giveBack();
    setActive(panel, false);
    setActive(hud, hudWasActive_);
    marked_ = nullptr;
    clearFocus();
}

void ReplayPanel::clearFocus() {
    if (cc::UISystem* ui = engine().system<cc::UISystem>()) ui->clearFocus();
}

void ReplayPanel::placeMarks(const cc::ReplayRecord& record) {
    marked_ = &record;
    markOfSlot_ = ReplayBar::shownMarks(record);
    // Cuts from the end, so the biggest hit, which shownMarks puts last, is the first to go when
    // slots run short.
    if (markOfSlot_.size() > marks.size()) markOfSlot_.resize(marks.size());
    // steps is unsigned, so subtracting 1 from 0 would wrap to a huge number. A record of 10 steps
    // ends at step 9.
    const uint32_t lastStep = record.header.steps == 0 ? 0 : record.header.steps - 1;
    const float width = widthOf(track.get());
    for (size_t slot = 0; slot < marks.size(); ++slot) {
        cc::GameObject* mark = marks[slot].get();
        // An empty slot is skipped but keeps its number, so the slots after it still match
        // markOfSlot_.
        if (!mark) continue;
        mark->setActive(slot < markOfSlot_.size());
        if (slot >= markOfSlot_.size()) continue;
        const cc::ReplayMark& moment = record.marks[markOfSlot_[slot]];
        if (cc::Image* picture = mark->getBehaviour<cc::Image>()) picture->setAnimatedSprite(markSprite(moment.kind));
        const cc::Vec2 at = mark->transform().localPosition();
        // Only x moves; y stays as the scene set it. Step 30 of 120 on a track 400 wide lands at x
        // 100.
        mark->transform().setLocalPosition({ReplayBar::along(moment.step, lastStep) * width, at.y});
    }
}

void ReplayPanel::PlayPause() {
    if (cc::ReplayPlayhead* head = playhead()) head->togglePlaying();
}

void ReplayPanel::Slower() {
    if (cc::ReplayPlayhead* head = playhead()) head->changeSpeed(-1);
}

void ReplayPanel::Faster() {
    if (cc::ReplayPlayhead* head = playhead()) head->changeSpeed(+1);
}

void ReplayPanel::SlowMotion() {
    if (cc::ReplayPlayhead* head = playhead()) head->toggleSlowMotion();
}

void ReplayPanel::Reverse() {
    cc::ReplayPlayhead* head = playhead();
    if (!head) return;
    head->toggleReversed();
    // Called after the direction is flipped, so a paused replay starts moving in the new
    // direction.
    head->play();
}

void ReplayPanel::StepBack() {
    if (cc::ReplayPlayhead* head = playhead()) head->stepBy(-1);
}

void ReplayPanel::StepForward() {
    if (cc::ReplayPlayhead* head = playhead()) head->stepBy(+1);
}

void ReplayPanel::SwitchHud() { setActive(controls, !(controls && controls->activeSelf())); }

void ReplayPanel::Follow() { camera_.follow(); }

void ReplayPanel::Back() {
    if (!viewer().isOpen()) return;
    // Runs before close, so the HUD and camera are already restored when the viewer tells its
    // opener. It also clears shown_, so the next update does not leave a second time.
    leave();
    viewer().close();
}

void ReplayPanel::ScrubAtPointer() {
    cc::ReplayPlayhead* head = playhead();
    const std::optional<float> along = pointerAlong(track.get(), engine().input().pointer());
    // A pointer at 0.25 of a record whose last step is 120 jumps to step 30. Without a playhead or
    // a track on the UI, nothing happens.
    if (head && along) head->jumpTo(ReplayBar::stepAt(*along, head->lastStep()));
}

void ReplayPanel::JumpToMark(int slot) {
    cc::ReplayPlayhead* head = playhead();
    // Translates the slot into the record's own index: for a launch, a small hit, a bigger hit and
    // an eject, the slots stand for marks 0, 3 and 2, so slot 1 jumps to mark 3. Slots without a
    // mark are ignored.
    if (head && slot >= 0 && size_t(slot) < markOfSlot_.size()) head->jumpToMark(markOfSlot_[size_t(slot)]);
}

void ReplayPanel::scrubWhileHeld() {
    const cc::Button* bar = track ? track->getBehaviour<cc::Button>() : nullptr;
    // Repeated on each frame the bar is held, which is what makes the playhead follow a drag.
    if (bar && bar->isPressed()) ScrubAtPointer();
}

void ReplayPanel::takeEscape() {
    cc::Input& input = engine().input();
    if (!input.keyDown(cc::Key::Escape)) return;
    // Taken before choosing what to do, so the key is used up whether it clears the focus ring or
    // closes the viewer.
    input.takeKey(cc::Key::Escape);
    cc::UISystem* ui = engine().system<cc::UISystem>();
    if (ui && ui->focused())
        clearFocus();
    else
        Back();
}

bool ReplayPanel::pointerOnUi() const {
    cc::UISystem* ui = engine().system<cc::UISystem>();
    const cc::Vec2 p = engine().input().pointer();
    // raycast measures y from the opposite edge to the pointer, hence the flip: a pointer y of 0
    // becomes kCanvasHeight.
    return ui && ui->raycast({p.x, cc::kCanvasHeight - p.y}) != nullptr;
}

void ReplayPanel::moveCamera() {
    cc::Input& input = engine().input();
    const cc::Vec2 pointer = input.pointer();
    if (input.pointerWentDown()) {
        // Decided once, at the press: a drag begun on the world keeps panning when it crosses a
        // button, and one begun on a button does not pan.
        dragging_ = !pointerOnUi();
        // Makes the first pan of a press start and end at the same point, which pan ignores, so a
        // click without movement leaves the camera following.
        lastPointer_ = pointer;
    }
    if (dragging_ && input.pointerHeld()) camera_.pan(lastPointer_, pointer);
    if (!input.pointerHeld()) dragging_ = false;
    lastPointer_ = pointer;
    // The wheel is taken only when the pointer is off the UI; over the UI it is left untouched.
    if (input.wheel() != 0 && !pointerOnUi()) camera_.zoom(input.takeWheel(), pointer);
}

void ReplayPanel::show() {
    const cc::ReplayPlayhead* head = playhead();
    if (!head) return;
    // The play, reverse and controls labels name what the next press will do, not the current
    // state: while playing, this one offers to pause.
    setText(playLabel, head->playing() ? "暂停回放" : "播放");
    setText(speedValue, speedText(head->speed()));
    setText(reverseLabel, head->reversed() ? "正放" : "倒放");
    setText(hudLabel, controls && controls->activeSelf() ? "隐藏界面" : "显示界面");
    setText(timeValue, timeText(head->step(), head->lastStep(), viewer().record()->header.stepSeconds));
    // Following can be asked for only once the camera has gone free.
    if (cc::Button* follow = followButton.get()) follow->interactable = camera_.free();
    // One fraction sets both the fill and the knob, so the two meet at the same point on the bar.
    const float along = ReplayBar::along(head->step(), head->lastStep());
    if (cc::Image* fill = played.get()) fill->setFillAmount(along);
    if (cc::GameObject* playheadKnob = knob.get()) {
        const cc::Vec2 at = playheadKnob->transform().localPosition();
        playheadKnob->transform().setLocalPosition({along * widthOf(track.get()), at.y});
    }
}
