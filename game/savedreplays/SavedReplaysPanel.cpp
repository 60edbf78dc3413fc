/*
 * Holds a snapshot of the replay library in entries_ and draws one page of it into a fixed set of
 * rows. Opening, a confirmed delete and a failed watch go through reload, which reads the library
 * again; paging and the first press of delete only redraw the snapshot with show. Buttons pass a
 * row of the visible page, which entryAt turns into an index into entries_. That index is good
 * only for the current snapshot, so a reload also drops the pending delete.
 */
#include "game/savedreplays/SavedReplaysPanel.h"

#include <ctime>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/replay/ByteReader.h"
#include "engine/services/replay/ReplayFile.h"
#include "game/core/MaybeMissing.h"
#include "game/savedreplays/SavedReplayShow.h"

namespace {

std::string localDate(int64_t seconds) {
    const std::time_t t = std::time_t(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace

void SavedReplaysPanel::describe(cc::TypeInfo<SavedReplaysPanel>& t) {
    t.field("panel", &SavedReplaysPanel::panel)
        .field("rows", &SavedReplaysPanel::rows)
        .field("cells", &SavedReplaysPanel::cells)
        .field("watchButtons", &SavedReplaysPanel::watchButtons)
        .field("deleteTexts", &SavedReplaysPanel::deleteTexts)
        .field("txtEmpty", &SavedReplaysPanel::txtEmpty)
        .field("txtPage", &SavedReplaysPanel::txtPage)
        .field("mapNames", &SavedReplaysPanel::mapNames)
        .field("vehicleKeys", &SavedReplaysPanel::vehicleKeys)
        .field("vehicleNames", &SavedReplaysPanel::vehicleNames)
        .handler("Open", &SavedReplaysPanel::Open)
        .handler("Close", &SavedReplaysPanel::Close)
        .handler("NextPage", &SavedReplaysPanel::NextPage)
        .handler("PreviousPage", &SavedReplaysPanel::PreviousPage)
        .handler("Watch", &SavedReplaysPanel::Watch)
        .handler("Delete", &SavedReplaysPanel::Delete);
}

void SavedReplaysPanel::start() {
    setActive(panel, false);
    // Looks the system up without SavedReplayShow::of, so a home screen that has shown no replay
    // yet does not create it.
    if (SavedReplayShow* show = engine().system<SavedReplayShow>(); show && show->takeReturn()) Open();
}

void SavedReplaysPanel::Open() {
    reload();
    setActive(panel, true);
}

void SavedReplaysPanel::Close() { setActive(panel, false); }

void SavedReplaysPanel::reload() {
    std::optional<ReplayLibrary> library = ReplayLibrary::of(engine());
    entries_ = library ? library->list() : std::vector<SavedReplay>{};
    // The index belongs to the old list; kept, it could confirm the deletion of a different file.
    askedToDelete_ = SIZE_MAX;
    // Pulls the page back when the list has shrunk: with 4 rows, page_ 2 and 8 entries left, 2 * 4
    // >= 8 holds and page_ becomes 7 / 4 = 1. The check for rows also keeps the division from
    // being by zero.
    if (!rows.empty() && page_ * rows.size() >= entries_.size())
        page_ = entries_.empty() ? 0 : (entries_.size() - 1) / rows.size();
    show();
}

std::string SavedReplaysPanel::mapName(int32_t map) const {
    if (map >= 0 && size_t(map) < mapNames.size()) return mapNames[size_t(map)];
    return "地图 " + std::to_string(map);
}

std::string SavedReplaysPanel::vehicleName(const std::string& key) const {
    if (key.empty()) return "步行";
    // Stops at the shorter of the two lists; a key without a name is shown as it is.
    for (size_t i = 0; i < vehicleKeys.size() && i < vehicleNames.size(); ++i)
        if (vehicleKeys[i] == key) return vehicleNames[i];
    return key;
}

std::array<std::string, SavedReplaysPanel::kCells> SavedReplaysPanel::rowTexts(const SavedReplay& entry) const {
    const std::string file = entry.path.filename().string();
    // Without a header there is nothing to name or score, so the file name and the reader's reason
    // take the last cell, where the date otherwise stands.
    if (!entry.header) return {"已损坏", "", "", "", file + ": " + entry.problem};
    const cc::ReplayHeader& h = *entry.header;
    return {entry.best ? "最佳" : "", mapName(h.map), vehicleName(h.vehicle), std::to_string(h.score) + " 分",
            localDate(h.date)};
}

void SavedReplaysPanel::show() {
    setActive(txtEmpty, entries_.empty());
    const size_t perPage = rows.size();
    // Rounds up and never falls below one page: 9 entries in 4 rows give (9 + 3) / 4 = 3, and an
    // empty list reads 1 / 1.
    const size_t pages = perPage == 0 ? 1 : std::max<size_t>(1, (entries_.size() + perPage - 1) / perPage);
    setText(txtPage, std::to_string(page_ + 1) + " / " + std::to_string(pages));
    for (size_t row = 0; row < perPage; ++row) {
        const size_t i = page_ * perPage + row;
        const bool shown = i < entries_.size();
        setActive(rows[row], shown);
        if (!shown) continue;
        const std::array<std::string, kCells> texts = rowTexts(entries_[i]);
        // Cells lie row after row, so row 2, column 3 is cells[13]; a shorter list just leaves the
        // rest unwritten.
        for (size_t c = 0; c < kCells; ++c)
            if (row * kCells + c < cells.size()) setText(cells[row * kCells + c], texts[c]);
        if (row < watchButtons.size()) setActive(watchButtons[row], entries_[i].header.has_value());
        if (row < deleteTexts.size()) setText(deleteTexts[row], i == askedToDelete_ ? "确认删除" : "删除");
    }
}

void SavedReplaysPanel::NextPage() {
    if ((page_ + 1) * rows.size() >= entries_.size()) return;
    ++page_;
    askedToDelete_ = SIZE_MAX;
    show();
}

void SavedReplaysPanel::PreviousPage() {
    if (page_ == 0) return;
    --page_;
    askedToDelete_ = SIZE_MAX;
    show();
}

size_t SavedReplaysPanel::entryAt(int row) const {
    // SIZE_MAX stands for no entry, both here and for rows past the end of the last page.
    if (row < 0 || size_t(row) >= rows.size()) return SIZE_MAX;
    const size_t i = page_ * rows.size() + size_t(row);
    return i < entries_.size() ? i : SIZE_MAX;
}

void SavedReplaysPanel::Watch(int row) {
    const size_t i = entryAt(row);
    if (i == SIZE_MAX || !entries_[i].header) return;
    try {
        // A load that throws leaves before watch runs, so the home screen stays.
        SavedReplayShow::of(engine()).watch(cc::loadReplay(entries_[i].path));
    } catch (const cc::ReplayError& e) {
        cc::logWarning(e.what());
        reload();  // it changed since the list was read: show it as it is now
    }
}

void SavedReplaysPanel::Delete(int row) {
    const size_t i = entryAt(row);
    if (i == SIZE_MAX) return;
    // A press on another row moves the question there instead of deleting.
    if (askedToDelete_ != i) {
        askedToDelete_ = i;
        show();
        return;
    }
    std::optional<ReplayLibrary> library = ReplayLibrary::of(engine());
    if (!library || !library->remove(entries_[i].path))
        cc::logWarning("replay " + entries_[i].path.string() + ": could not delete it");
    // Runs after a failed removal too, so trying again takes two presses.
    reload();
}
