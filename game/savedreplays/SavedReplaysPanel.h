#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/savedreplays/ReplayLibrary.h"

/// The home screen's list of saved replays (content/templates/savedreplays/SavedReplaysPanel.json):
/// newest first, a page of rows at a time, each with its map, vehicle, score and date and the
/// buttons to watch it (观看) and delete it (删除, which asks once: the first press turns it into
/// 确认删除, the second deletes the file). A file the reader refuses is listed as damaged with the
/// reader's reason and can only be deleted. Coming back from watching one opens the list again.
///
/// Content: `rows`, `watchButtons` and `deleteTexts` have one entry per row of a page and `cells`
/// five per row;
/// `mapNames` names the maps by index and `vehicleKeys` / `vehicleNames` the roster's vehicles.
class SavedReplaysPanel : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> panel;
    std::vector<cc::Ref<cc::GameObject>> rows;
    std::vector<cc::Ref<cc::Text>> cells;  // kCells a row: tag, map, vehicle, score, detail
    std::vector<cc::Ref<cc::GameObject>> watchButtons;
    std::vector<cc::Ref<cc::Text>> deleteTexts;
    cc::Ref<cc::Text> txtEmpty;
    cc::Ref<cc::Text> txtPage;
    std::vector<std::string> mapNames;
    std::vector<std::string> vehicleKeys;
    std::vector<std::string> vehicleNames;

    void Open();
    void Close();
    void NextPage();
    void PreviousPage();
    /// The row's 观看 and 删除 (the row of the page shown, from 0).
    void Watch(int row);
    void Delete(int row);

    /// What the list holds now, newest first.
    const std::vector<SavedReplay>& entries() const { return entries_; }
    static constexpr size_t kCells = 5;
    /// The texts of one entry's row, in `cells` order.
    std::array<std::string, kCells> rowTexts(const SavedReplay& entry) const;

    static void describe(cc::TypeInfo<SavedReplaysPanel>& t);

protected:
    void start() override;

private:
    void reload();
    void show();
    size_t entryAt(int row) const;
    std::string mapName(int32_t map) const;
    std::string vehicleName(const std::string& key) const;

    std::vector<SavedReplay> entries_;
    size_t page_ = 0;
    size_t askedToDelete_ = SIZE_MAX;  // the entry whose 删除 was pressed once
};
