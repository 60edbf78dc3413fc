#pragma once
#include <memory>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/share/ClipShareJob.h"
#include "game/share/ShareChoices.h"

/// The share dialog of the replay viewer (content/templates/share/ShareDialog.json): its 分享
/// button shows in the top right corner while the viewer is open and a renderer is provided
/// (ShareRenderer). The dialog keeps the replay paused while it is open and offers the clip's span,
/// speed, size and file type (ShareChoices); 导出 makes the clip on a worker (ClipShareJob) with a
/// progress bar and a cancel while the game goes on drawing, then says where the clip went, with a
/// button that opens its folder where the desktop has xdg-open. Escape closes the dialog, or
/// cancels a clip being made.
class ShareDialog : public cc::Behaviour {
public:
    cc::Ref<cc::GameObject> shareButton, panel, choosePage, progressPage, donePage, openFolderButton;
    cc::Ref<cc::Text> spanValue, speedValue, sizeValue, formatValue;
    cc::Ref<cc::Image> progressFill;
    cc::Ref<cc::Text> progressValue, doneTitle, doneDetail;

    void Open();
    void Close();
    bool isOpen() const;
    void NextSpan();
    void NextSpeed();
    void NextSize();
    void NextFormat();
    void Export();
    void Cancel();
    void OpenFolder();

    /// The clip being made; null when none is.
    const ClipShareJob* job() const { return job_.get(); }
    const SharePick& pick() const { return pick_; }

    static void describe(cc::TypeInfo<ShareDialog>& t);

protected:
    void update() override;

private:
    void showPage(const cc::Ref<cc::GameObject>& page);
    void showChoices();
    void followJob();
    void finishJob();
    /// The record the viewer shows; null when it is closed or the engine has none.
    const cc::ReplayRecord* shownRecord();
    void pauseReplay();
    std::string mapName(int map);

    std::optional<ShareChoices> choices_;
    SharePick pick_;
    std::unique_ptr<ClipShareJob> job_;
    std::filesystem::path savedFolder_;
};
