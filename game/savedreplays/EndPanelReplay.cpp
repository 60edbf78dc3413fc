/*
 * Links the end panel's two buttons to the round recording: watching hands the finished record to
 * the replay viewer, saving hands it to the replay library. Each frame the recording's round
 * number is compared with the one last shown, and a newly finished round resets the captions and
 * the saved mark. watching_ blocks a second viewer until the open one calls back.
 */
#include "game/savedreplays/EndPanelReplay.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/replay/ReplayViewer.h"
#include "game/core/MaybeMissing.h"
#include "game/core/MomentReplay.h"
#include "game/savedreplays/ReplayLibrary.h"
#include "game/savedreplays/RoundRecording.h"

namespace {

const char* const kSave = "保存";
const char* const kSavedAlready = "已保存";

/// The file as the player finds it: inside the data folder.
std::string shownPath(const std::filesystem::path& file, const ReplayLibrary& library) {
    // A file /data/replays/x.ccreplay is shown as replays/x.ccreplay.
    return (library.folder().filename() / file.filename()).string();
}

}  // namespace

void EndPanelReplay::describe(cc::TypeInfo<EndPanelReplay>& t) {
    t.field("buttons", &EndPanelReplay::buttons)
        .field("btnWatch", &EndPanelReplay::btnWatch)
        .field("btnSave", &EndPanelReplay::btnSave)
        .field("txtSave", &EndPanelReplay::txtSave)
        .field("txtSaved", &EndPanelReplay::txtSaved)
        .field("txtPath", &EndPanelReplay::txtPath)
        .handler("Watch", &EndPanelReplay::Watch)
        .handler("Save", &EndPanelReplay::Save);
}

void EndPanelReplay::start() {
    if (!RoundRecording::of(engine())) {
        setActive(buttons, false);
        return;
    }
    listen(
        btnWatch, [this] { Watch(); }, "EndPanelReplay.Watch");
    listen(
        btnSave, [this] { Save(); }, "EndPanelReplay.Save");
    // The callback holds `this`, so onDestroy must take it back; it looks the recording up again
    // on each call.
    MomentReplay::provide([this](float fromSeconds, float speed) {
        if (RoundRecording* recording = RoundRecording::of(engine()))
            watchFrom(recording->stepAfterRelease(fromSeconds), speed);
    });
}

void EndPanelReplay::onDestroy() {
    if (RoundRecording::of(engine())) MomentReplay::provide({});
}

void EndPanelReplay::update() { refresh(); }

/// A round that ended since the buttons were last set up gets 保存 afresh.
void EndPanelReplay::refresh() {
    const RoundRecording* recording = RoundRecording::of(engine());
    // finished() is null during play, so the old captions stand until the next round ends. The
    // first attempt is round 1, which differs from the initial shownRound_ of 0.
    if (!recording || !recording->finished() || recording->round() == shownRound_) return;
    shownRound_ = recording->round();
    saved_ = false;
    setText(txtSave, kSave);
    setText(txtSaved, "");
    setText(txtPath, "");
}

void EndPanelReplay::Watch() { watchFrom(0, 1); }

void EndPanelReplay::watchFrom(uint32_t step, float speed) {
    const RoundRecording* recording = RoundRecording::of(engine());
    const cc::ReplayRecord* record = recording ? recording->finished() : nullptr;
    if (!record || watching_) return;
    // Set before opening, so that the viewer's callback, however early it runs, has the last word.
    watching_ = true;
    cc::ReplayViewer::of(engine()).open(*record, step, speed, true, [this] { watching_ = false; });
}

void EndPanelReplay::Save() {
    // The press may come before this frame's update; without this, saved_ from the previous round
    // would refuse the new one.
    refresh();
    const RoundRecording* recording = RoundRecording::of(engine());
    const cc::ReplayRecord* record = recording ? recording->finished() : nullptr;
    std::optional<ReplayLibrary> library = ReplayLibrary::of(engine());
    if (!record || saved_) return;
    if (!library) {
        setText(txtSaved, "无法保存");
        return;
    }
    try {
        const std::filesystem::path file = library->save(*record);
        // Reached only when save did not throw; after a failure saved_ stays false and another
        // press tries again.
        saved_ = true;
        setText(txtSave, kSavedAlready);
        setText(txtSaved, "已保存到");
        setText(txtPath, shownPath(file, *library));
        cc::logInfo("replay saved: " + file.string());
    } catch (const std::exception& e) {
        setText(txtSaved, "无法保存");
        cc::logWarning(e.what());
    }
}
