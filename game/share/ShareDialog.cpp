/*
 * Runs the share dialog over the replay viewer's record, with one page each for choosing, progress
 * and the outcome. Open() builds choices_, the Next handlers step pick_, and Export() starts a job
 * that update() polls until finishJob() shows the result and drops it. Whether job_ is set decides
 * what is allowed: while it is, Open(), Close() and Export() do nothing, and the dialog stays up
 * even if the viewer loses its record.
 */
#include "game/share/ShareDialog.h"

#include <cmath>
#include <cstdlib>
#include <iterator>

#include "engine/input/Input.h"
#include "engine/platform/ChildProcess.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/replay/ReplayViewer.h"
#include "game/core/MaybeMissing.h"
#include "game/menus/MapManager.h"
#include "game/share/ShareRenderer.h"

namespace {

const char* const kOpener = "xdg-open";

constexpr size_t kShownPathLetters = 56;  // what a line of the dialog holds at its size

// Wraps from the last index to the first, so 2 of 3 gives 0; the check for 0 avoids a modulo by
// zero.
size_t nextOf(size_t index, size_t count) { return count == 0 ? 0 : (index + 1) % count; }

/// A long text with its middle left out: the start and the end say where it is.
std::string shortened(const std::string& text) {
    // Lengths are in bytes. For 80 bytes of ASCII, keep is (56 - 3) / 2 = 26, so the first 26, the
    // dots and the last 26 make 55.
    if (text.size() <= kShownPathLetters) return text;
    const size_t keep = (kShownPathLetters - 3) / 2;
    // Both cuts move off UTF-8 continuation bytes, the head backwards and the tail forwards, so
    // the result can only get shorter.
    size_t head = keep, tail = text.size() - keep;
    while (head > 0 && (static_cast<unsigned char>(text[head]) & 0xC0) == 0x80) --head;  // whole letters
    while (tail < text.size() && (static_cast<unsigned char>(text[tail]) & 0xC0) == 0x80) ++tail;
    return text.substr(0, head) + "..." + text.substr(tail);
}

/// The clip's folder (home as ~) over its file name.
std::string shownPath(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    const char* home = std::getenv("HOME");
    if (home && *home) {
        // Compares the paths as text, without touching the disk. A folder outside home comes out
        // starting with ".." and keeps its full path; /home/me/Pictures becomes ~/Pictures.
        const std::filesystem::path inHome = folder.lexically_relative(home);
        if (!inHome.empty() && *inHome.begin() != "..") folder = std::filesystem::path("~") / inHome;
    }
    return shortened(folder.string()) + "\n" + shortened(file.filename().string());
}

}  // namespace

void ShareDialog::describe(cc::TypeInfo<ShareDialog>& t) {
    t.field("shareButton", &ShareDialog::shareButton)
        .field("panel", &ShareDialog::panel)
        .field("choosePage", &ShareDialog::choosePage)
        .field("progressPage", &ShareDialog::progressPage)
        .field("donePage", &ShareDialog::donePage)
        .field("openFolderButton", &ShareDialog::openFolderButton)
        .field("spanValue", &ShareDialog::spanValue)
        .field("speedValue", &ShareDialog::speedValue)
        .field("sizeValue", &ShareDialog::sizeValue)
        .field("formatValue", &ShareDialog::formatValue)
        .field("progressFill", &ShareDialog::progressFill)
        .field("progressValue", &ShareDialog::progressValue)
        .field("doneTitle", &ShareDialog::doneTitle)
        .field("doneDetail", &ShareDialog::doneDetail)
        .handler("Open", &ShareDialog::Open)
        .handler("Close", &ShareDialog::Close)
        .handler("NextSpan", &ShareDialog::NextSpan)
        .handler("NextSpeed", &ShareDialog::NextSpeed)
        .handler("NextSize", &ShareDialog::NextSize)
        .handler("NextFormat", &ShareDialog::NextFormat)
        .handler("Export", &ShareDialog::Export)
        .handler("Cancel", &ShareDialog::Cancel)
        .handler("OpenFolder", &ShareDialog::OpenFolder)
        // Before the viewer and the scene hear Escape, so closing the dialog is all it does.
        .executionOrder(-100);
}

void ShareDialog::update() {
    const cc::ReplayRecord* record = shownRecord();
    // A running job works on its own copy of the record, so the dialog waits for it; once the job
    // is dropped, the next update closes the dialog.
    if (!record && isOpen() && !job_) Close();
    if (isOpen()) pauseReplay();  // the viewer's own keys (Space) would play it on behind the dialog
    setActive(shareButton, record && ShareRenderer::provided() && !isOpen());
    // Comes before the Escape check, so a job that has just ended is already gone and Escape
    // closes the dialog instead of cancelling.
    if (job_) followJob();
    if (isOpen() && engine().input().takeKey(cc::Key::Escape)) job_ ? Cancel() : Close();
}

void ShareDialog::Open() {
    cc::ReplayViewer* viewer = engine().system<cc::ReplayViewer>();
    if (!viewer || !viewer->record() || job_) return;
    pauseReplay();
    // Rebuilt on each opening because ShareChoices refers to the record it was made from. The pick
    // starts over with it: the span list may now be shorter, and spanLabel() throws for an index
    // past the end.
    choices_.emplace(*viewer->record());
    pick_ = {};
    showChoices();
    showPage(choosePage);
    setActive(panel, true);
}

void ShareDialog::Close() {
    if (job_) return;
    setActive(panel, false);
}

bool ShareDialog::isOpen() const { return panel && panel->activeSelf(); }

void ShareDialog::NextSpan() {
    if (choices_) pick_.span = nextOf(pick_.span, choices_->spanCount());
    showChoices();
}

void ShareDialog::NextSpeed() {
    pick_.speed = nextOf(pick_.speed, std::size(ShareChoices::kSpeeds));
    showChoices();
}

void ShareDialog::NextSize() {
    pick_.size = nextOf(pick_.size, std::size(ShareChoices::kSizes));
    showChoices();
}

void ShareDialog::NextFormat() {
    pick_.format = nextOf(pick_.format, std::size(ShareChoices::kFormats));
    showChoices();
}

void ShareDialog::Export() {
    const cc::ReplayRecord* record = shownRecord();
    const std::optional<ShareRenderer>& renderer = ShareRenderer::provided();
    if (!record || !renderer || !choices_ || job_) return;
    ClipShareRequest request;
    // Copied, since the viewer may close or show another replay while the worker still reads it.
    // The request's folder stays empty, which leaves the lookup to the worker.
    request.record = *record;
    request.order = choices_->order(pick_);
    request.dataDir = renderer->dataDir;
    request.name = clipFileName(mapName(record->header.map), record->header.score, record->header.date);
    request.renderer = renderer->command;
    job_ = std::make_unique<ClipShareJob>(std::move(request));
    // Cleared before the page is shown, so the last clip's progress does not appear on it.
    setText(progressValue, "0%");
    if (cc::Image* fill = progressFill.get()) fill->setFillAmount(0);
    showPage(progressPage);
}

void ShareDialog::Cancel() {
    // Only asks the job to stop. job_ stays set until followJob() sees the final state, and then
    // finishJob() goes back to the choices.
    if (job_) job_->cancel();
}

void ShareDialog::OpenFolder() {
    if (!savedFolder_.empty()) cc::ChildProcess::launchDetached({kOpener, savedFolder_.string()});
}

void ShareDialog::showPage(const cc::Ref<cc::GameObject>& page) {
    // Each page is compared with the one asked for, so a single call shows it and hides the other
    // two.
    setActive(choosePage, page == choosePage);
    setActive(progressPage, page == progressPage);
    setActive(donePage, page == donePage);
}

void ShareDialog::showChoices() {
    if (!choices_) return;
    setText(spanValue, choices_->spanLabel(pick_.span));
    setText(speedValue, ShareChoices::kSpeeds[pick_.speed].label);
    setText(sizeValue, ShareChoices::sizeLabel(pick_.size));
    setText(formatValue, ShareChoices::kFormats[pick_.format].label);
}

void ShareDialog::followJob() {
    const float done = job_->progress();
    if (cc::Image* fill = progressFill.get()) fill->setFillAmount(done);
    // Rounded down so that 100% waits for the full value: 0.996 shows as 99%.
    setText(progressValue, std::to_string(int(std::floor(done * 100))) + "%");
    if (job_->state() != ClipShareJob::State::Running) finishJob();
}

void ShareDialog::finishJob() {
    switch (job_->state()) {
        case ClipShareJob::State::Done:
            setText(doneTitle, "已保存到");
            savedFolder_ = job_->saved().parent_path();
            setText(doneDetail, shownPath(job_->saved()));
            setActive(openFolderButton, cc::ChildProcess::onPath(kOpener));
            showPage(donePage);
            break;
        case ClipShareJob::State::Failed:
            cc::logWarning("share: the clip was not made: " + job_->error());
            setText(doneTitle, "导出失败");
            setText(doneDetail, job_->error());
            setActive(openFolderButton, false);
            showPage(donePage);
            break;
        // A cancelled clip returns to the choices with pick_ as it was, ready for another try.
        default: showPage(choosePage); break;
    }
    // Dropped last, because the cases above read the job's path and error. Its destructor joins a
    // worker that has already stored its final state, so the wait is short.
    job_.reset();
}

void ShareDialog::pauseReplay() {
    cc::ReplayViewer* viewer = engine().system<cc::ReplayViewer>();
    if (cc::ReplayPlayhead* head = viewer ? viewer->playhead() : nullptr) head->pause();
}

const cc::ReplayRecord* ShareDialog::shownRecord() {
    const cc::ReplayViewer* viewer = engine().system<cc::ReplayViewer>();
    return viewer ? viewer->record() : nullptr;
}

std::string ShareDialog::mapName(int map) {
    const MapManager* maps = engine().findFirst<MapManager>();
    // Without a manager, or with an index outside its list, the number stands in for the name,
    // such as "map7".
    if (!maps || map < 0 || map >= int(maps->Maps.size())) return "map" + std::to_string(map);
    const std::string& name = maps->Maps[size_t(map)].name;
    // Keeps what follows the last slash: "a/b" gives "b". With no slash, npos + 1 wraps to 0 and
    // the whole name stays.
    return name.substr(name.find_last_of('/') + 1);
}
