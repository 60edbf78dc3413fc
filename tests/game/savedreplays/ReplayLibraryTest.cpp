// The replays folder: the names saved rounds get, each map's best kept only when beaten, the list
// newest first with damaged files named and explained, and deleting.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/services/replay/ReplayFile.h"
#include "game/savedreplays/ReplayLibrary.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

namespace fs = std::filesystem;

// Builds a record with only the fields these tests look at. Map and vehicle go into both the
// header and the inputs so that the two agree. The vehicle is moved into the inputs first and
// copied from there to the header, so neither ends up with a moved-from string.
ReplayRecord roundOn(int32_t map, int32_t score, int64_t date, std::string vehicle = "Motorbike") {
    ReplayRecord r;
    r.header.map = r.inputs.map = map;
    r.header.vehicle = r.inputs.vehicle = std::move(vehicle);
    r.header.score = score;
    r.header.date = date;
    return r;
}

// Creates the folder first, because a test may plant a file before the library has saved anything.
// The temporary stream closes at the end of its statement, so the bytes are complete before
// anything reads them.
void writeBytes(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

constexpr int64_t kJan4 = 1767548100;  // 2026-01-04 17:35:00 UTC, before any file the test writes

TEST(ReplayLibrary, ASavedRoundIsNamedByMapVehicleScoreAndDateInSafeCharacters) {
    struct Case {
        std::string vehicle;
        std::string name;
    };
    // An empty vehicle is written as "onfoot". In the last case the dots, slashes and space each
    // become an underscore, so "../" turns into "___" and the name cannot lead out of the folder.
    const Case cases[] = {
        {"Motorbike", "map3-Motorbike-1234-20260104-173500.ccreplay"},
        {"", "map3-onfoot-1234-20260104-173500.ccreplay"},
        {"../Big car/", "map3-___Big_car_-1234-20260104-173500.ccreplay"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vehicle);
        EXPECT_EQ(ReplayLibrary::fileName(roundOn(3, 1234, kJan4, c.vehicle).header), c.name);
    }
}

TEST(ReplayLibrary, SavingWritesAFileTheReaderAcceptsAndNeverOverwritesOne) {
    ScratchDir dir;
    const ReplayLibrary library(dir.path());
    const ReplayRecord round = roundOn(3, 1234, kJan4);
    const fs::path first = library.save(round);
    // The same round has the same map, vehicle, score and date, so it asks for exactly the name
    // just used. The path returned is the one really written.
    const fs::path second = library.save(round);
    EXPECT_EQ(first, library.folder() / "map3-Motorbike-1234-20260104-173500.ccreplay");
    EXPECT_NE(first, second) << "a name already taken gets another";
    // Reading both files back shows that the first is still whole after the second save.
    for (const fs::path& file : {first, second}) {
        const ReplayHeader header = loadReplay(file).header;
        EXPECT_EQ(header.map, 3);
        EXPECT_EQ(header.vehicle, "Motorbike");
        EXPECT_EQ(header.score, 1234);
    }
}

TEST(ReplayLibrary, TheBestOfAMapIsReplacedOnlyWhenBeaten) {
    struct Case {
        const char* what;
        std::string kept;  // the kept file's bytes; empty for none
        int32_t score;
        int32_t bestAfter;
    };
    ScratchDir scratch;
    // Encoded once and planted as raw bytes, so the kept file does not depend on keepIfBest, the
    // call under test.
    const std::vector<uint8_t> bytes = encodeReplay(roundOn(2, 500, kJan4));
    const std::string kept500(bytes.begin(), bytes.end());
    const Case cases[] = {
        {"none kept yet", "", 300, 300},
        {"a lower score", kept500, 300, 500},
        {"the same score", kept500, 500, 500},
        {"a higher score", kept500, 800, 800},
        {"the kept one is damaged", "CCREPLAY but not really", 10, 10},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own numbered folder, so no kept file carries over into the next.
        const ReplayLibrary library(scratch.path() / std::to_string(n++));
        if (!c.kept.empty()) writeBytes(library.bestOf(2), c.kept);
        // The expected result is the same for all five cases, so only the file itself tells
        // whether the round became the best.
        EXPECT_EQ(library.keepIfBest(roundOn(2, c.score, kJan4 + 60)), "");
        EXPECT_EQ(loadReplay(library.bestOf(2)).header.score, c.bestAfter);
        EXPECT_FALSE(fs::exists(library.bestOf(3))) << "another map's best is not touched";
        size_t saved = 0, damaged = 0;
        // A damaged file is listed without a header. The saved count must stay 0 in the damaged
        // case too, so the file set aside has to be marked as a best and not as an ordinary saved
        // round.
        for (const SavedReplay& r : library.list()) {
            saved += r.best ? 0 : 1;
            damaged += r.header ? 0 : 1;
        }
        EXPECT_EQ(saved, 0u) << "keeping a best saves nothing else";
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with those characters.
        const bool wasDamaged = c.kept.rfind("CCREPLAY but", 0) == 0;
        EXPECT_EQ(damaged, wasDamaged ? 1u : 0u) << "a damaged best is set aside, listed, not written over";
        if (wasDamaged) {
            EXPECT_EQ(readText(library.bestOf(2).parent_path() / "map2-damaged-1.ccreplay"), c.kept);
        }
    }
}

TEST(ReplayLibrary, TheListIsNewestFirstNamesTheBestAndGivesADamagedFilesReason) {
    ScratchDir dir;
    const ReplayLibrary library(dir.path());
    const fs::path older = library.save(roundOn(1, 100, kJan4));
    const fs::path newer = library.save(roundOn(4, 400, kJan4 + 3600));
    // Written last but dated between the two saved rounds, so sorting by writing time would put it
    // in the wrong place.
    ASSERT_EQ(library.keepIfBest(roundOn(1, 100, kJan4 + 60)), "");
    const std::vector<uint8_t> good = encodeReplay(roundOn(5, 5, kJan4));
    // Half of a valid replay stands for a file whose writing was cut short.
    writeBytes(library.folder() / "cut.ccreplay", std::string(good.begin(), good.begin() + long(good.size() / 2)));
    writeBytes(library.folder() / "notes.txt", "not a replay, not listed");

    const std::vector<SavedReplay> list = library.list();
    // The two saved rounds, the best and the cut file; the text file is left out.
    ASSERT_EQ(list.size(), 4u);
    // The damaged file was written just now: it is the newest.
    EXPECT_EQ(list[0].path.filename(), "cut.ccreplay");
    EXPECT_FALSE(list[0].header);
    EXPECT_NE(list[0].problem.find("byte"), std::string::npos) << list[0].problem;
    EXPECT_EQ(list[0].problem.find(dir.path().string()), std::string::npos) << "the reason, not the path again";
    EXPECT_EQ(list[1].path, newer);
    // Its date is 60 seconds after the older round and well before the newer one, an hour later. A
    // best takes its place by date and is not moved to the top.
    EXPECT_TRUE(list[2].best);
    EXPECT_EQ(list[2].header->map, 1);
    EXPECT_EQ(list[3].path, older);
}

TEST(ReplayLibrary, DeletingRemovesOnlyFilesOfTheFolder) {
    ScratchDir dir;
    const ReplayLibrary library(dir.path());
    const fs::path saved = library.save(roundOn(1, 100, kJan4));
    ASSERT_EQ(library.keepIfBest(roundOn(1, 100, kJan4)), "");
    const fs::path outside = dir.path() / "settings.json";
    writeBytes(outside, "{}");

    EXPECT_FALSE(library.remove(outside));
    EXPECT_TRUE(fs::exists(outside));
    // This path begins with the library's folder but leaves it through "..", so comparing only the
    // start of the path would not be enough to refuse it.
    EXPECT_FALSE(library.remove(library.folder() / ".." / "settings.json"));
    EXPECT_TRUE(library.remove(saved));
    // A kept best can be deleted through the same call as a saved round.
    EXPECT_TRUE(library.remove(library.bestOf(1)));
    EXPECT_TRUE(library.list().empty());
}

}  // namespace
}  // namespace cc::test
