#pragma once
// The desktop stand-in for the game service: it keeps what it was told in its own table, in
// `achievements.json` in the data folder beside the settings (or in memory only when it has no
// folder), and shows a short notice the first time an achievement completes.
//
// The table file is replaced atomically on every change. A damaged table is never overwritten: it
// is renamed aside to `achievements.json.damaged-N`, a warning says why, and the table starts empty.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/services/storage/FileOps.h"
#include "engine/services/storage/PosixFileOps.h"
#include "engine/services/achievements/AchievementService.h"

namespace cc {

class DesktopAchievementService final : public AchievementService {
public:
    using NoticeSink = std::function<void(const AchievementEntry& completed)>;
    using WarningSink = std::function<void(const std::string& line)>;

    static constexpr const char* fileName = "achievements.json";

    /// Writes "Achievement unlocked: <title> (<id>)" to the log.
    static void noticeInLog(const AchievementEntry& completed);

    /// With a data folder the table is loaded from it and saved to it; without one it lives in memory.
    /// `warn` hears of problems with that file (the log when it is empty).
    DesktopAchievementService(AchievementCatalog catalog, std::optional<std::filesystem::path> dataDir,
                              FileOps& files = posixFileOps(), WarningSink warn = {});

    /// An id missing from the catalog is refused (done(false)) with a warning, as the real service
    /// refuses unknown ids. Anything else is taken: done(true), even if the table could not be saved
    /// (the warning says so).
    void reportProgress(const std::string& id, double percent, Completion done) override;
    const AchievementCatalog& catalog() const override { return catalog_; }

    /// Where first completions are announced; the log until a toast is connected.
    void setNoticeSink(NoticeSink sink) { notice_ = std::move(sink); }

    struct Record {
        double progress = 0;  // percent, 0..100
        bool completed = false;
    };
    /// What the service was told about this id, or nothing.
    std::optional<Record> record(const std::string& id) const;

private:
    void load();
    bool keepDamagedFileAside(const std::string& problem);
    void save();
    void warn(const std::string& line) const;

    AchievementCatalog catalog_;
    std::optional<std::filesystem::path> file_;
    FileOps* files_;
    WarningSink warn_;
    NoticeSink notice_ = noticeInLog;
    std::map<std::string, Record, std::less<>> table_;
    bool mayOverwriteFile_ = true;
};

}  // namespace cc
