// The settings store as the game sees it: kinds of values, what survives a reopen, the file format,
// and what happens to a damaged file.

#include "support/SettingsTestSupport.h"

#include "engine/services/storage/AtomicWrite.h"
#include "engine/services/storage/SettingsFile.h"
#include "engine/services/storage/SettingsStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <type_traits>
#include <variant>
#include <vector>

namespace cc::test {
namespace {

using testing::HasSubstr;

// A key stores one value of one kind. A read of the other kind behaves as if the key were missing
// and gives the caller's default, with no conversion between number and text.
TEST(SettingsStore, AKeyHoldsOneKindAndAnyOtherReadGivesTheDefault) {
    ScratchDir dir;
    SettingsStore store(dir.path());

    // With no default given, a missing number reads as 0 and a missing text as empty. The hasKey
    // check comes after these reads because a read, even one with a default, must not create the
    // key.
    EXPECT_EQ(store.getInt("COIN"), 0);
    EXPECT_EQ(store.getInt("COIN", 2000), 2000);
    EXPECT_EQ(store.getString("curDayKey"), "");
    EXPECT_EQ(store.getString("curDayKey", "0"), "0");
    EXPECT_FALSE(store.hasKey("COIN"));

    // The same key goes from number to text and back to number. Each set replaces the kind
    // together with the value, and each default differs from what is stored, so a fallback cannot
    // be mistaken for a hit.
    store.setInt("KEY", 5);
    EXPECT_EQ(store.getString("KEY", "none"), "none");
    store.setString("KEY", "2024/5/1");
    EXPECT_EQ(store.getInt("KEY", -1), -1);
    EXPECT_EQ(store.getString("KEY"), "2024/5/1");
    store.setInt("KEY", 7);
    EXPECT_EQ(store.getInt("KEY"), 7);
    EXPECT_EQ(store.getString("KEY", "none"), "none");

    // This takes effect in memory at once, with no save in between.
    store.deleteAll();
    EXPECT_FALSE(store.hasKey("KEY"));
}

// Each block opens the store anew on the same folder, and the end of the block destroys it. A
// block therefore sees only what earlier blocks got onto the disk.
TEST(SettingsStore, OnlyASaveIsDurableAndItWritesEveryKey) {
    ScratchDir dir;
    // Neither level of this path exists yet. The store has to create both, and the first block
    // shows that opening is enough, since nothing is saved there.
    const auto dataDir = dir / "nested/crashcourse";
    // The values sit at the edges of what the file must carry: both ends of int, a key with quotes
    // and a line break, a text with a tab and a backslash, non-ASCII text, and an empty key with
    // an empty value.
    const SettingsValues saved = {
        {"FIRSTTIME", 1},
        {"COIN", INT_MIN},
        {"0BESTSCORE", INT_MAX},
        {"curDayKey", "2024/5/1"},
        {"名字 \"quoted\"\n", "文本\t\\"},
        {"", ""},
    };
    // The comparisons below look at these names, so a key added to the saved values must be added
    // here too or its loss goes unnoticed.
    const std::vector<std::string> keys = {"FIRSTTIME", "COIN", "0BESTSCORE", "curDayKey", "名字 \"quoted\"\n", ""};
    Warnings warnings;

    {
        SettingsStore store(dataDir, posixFileOps(), warnings.sink());
        store.setInt("COIN", 2000);
    }
    EXPECT_TRUE(std::filesystem::is_directory(dataDir));
    {
        SettingsStore store(dataDir, posixFileOps(), warnings.sink());
        EXPECT_FALSE(store.hasKey("COIN")) << "a set without a save must not survive";
        setAll(store, saved);  // several sets, one save
        ASSERT_TRUE(store.save());
        // This set comes after the save, so the next block must still find INT_MIN under COIN and
        // not 5.
        store.setInt("COIN", 5);
    }
    {
        SettingsStore store(dataDir, posixFileOps(), warnings.sink());
        EXPECT_EQ(contentOf(store, keys), contentOf(saved, keys));
        // Empties the memory only. The next block expects the full set again, then repeats the
        // delete with a save.
        store.deleteAll();
    }
    {
        SettingsStore store(dataDir, posixFileOps(), warnings.sink());
        EXPECT_EQ(contentOf(store, keys), contentOf(saved, keys)) << "a delete-all without a save must not survive";
        store.deleteAll();
        ASSERT_TRUE(store.save());
    }
    SettingsStore store(dataDir, posixFileOps(), warnings.sink());
    EXPECT_EQ(contentOf(store, keys), contentOf(SettingsValues{}, keys));
    // One collector serves all five stores, so this covers every reopen above, including the first
    // one on a folder that did not exist.
    EXPECT_EQ(warnings.all(), "");
}

// Files already on players' disks must keep loading: this pins the format, checksum included.
TEST(SettingsStore, ReadsAVersion1FileWrittenByHand) {
    ScratchDir dir;
    // The checksum is a literal and not a call to settingsChecksumOf. Computed here, it would
    // follow any change to the algorithm and the test would still pass while existing files
    // stopped loading.
    writeText(dir / "settings.json", R"({
  "version": 1,
  "values": {"COIN": 2000, "curDayKey": "2024/5/1", "name": "小明"},
  "checksum": "6687d3adf206ed52"
})");
    Warnings warnings;
    SettingsStore store(dir.path(), posixFileOps(), warnings.sink());

    EXPECT_EQ(store.getInt("COIN"), 2000);
    EXPECT_EQ(store.getString("curDayKey"), "2024/5/1");
    EXPECT_EQ(store.getString("name"), "小明");
    EXPECT_EQ(warnings.all(), "");
}

// A well-formed file around the given compact "values" text, whatever the values are.
std::string sealedFile(const std::string& valuesJson, int version = settingsFormatVersion) {
    // The checksum covers the values text alone, not the version. A call with version 2 therefore
    // yields a file whose checksum is right and whose only fault is the version.
    return R"({"version":)" + std::to_string(version) + R"(,"values":)" + valuesJson + R"(,"checksum":")" +
           settingsChecksumOf(valuesJson) + "\"}";
}

// Each case puts one kind of damage in place of the settings file. The store must warn once, move
// the file aside byte for byte, start without its keys and still be able to save.
TEST(SettingsStore, DamagedFileWithoutABackupIsKeptUnderAFreeNameAndTheStoreStartsFromDefaults) {
    const std::string good = encodeSettingsFile({{"COIN", 2000}, {"curDayKey", "2024/5/1"}});
    std::string tampered = good;
    // Four digits replace four digits, so the text keeps its length and stays valid JSON; only the
    // checksum can tell. If the encoded text held no "2000", replace would throw on the npos
    // position.
    tampered.replace(tampered.find("2000"), 4, "9999");

    struct Case {
        const char* name;
        std::string text;
        // Part of the warning text that tells this damage from the others.
        const char* problem;
    };
    // The garbage string is built with an explicit length of 16 because it contains zero bytes, at
    // which a plain C string would end. The last two cases carry a wrong checksum as well, yet
    // expect the range or depth problem to be the one reported. In the nested case the root,
    // values and a make three levels, so the path /values/a/0 names the first value on the fourth.
    const Case cases[] = {
        {"empty", "", "empty"},
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
        {"garbage",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\xff\xfe COIN",
                     16),
         "not valid JSON"},
        {"not an object", R"([{"COIN":2000}])", "not a JSON object"},
        {"no version", R"({"values":{"COIN":2000},"checksum":")" + settingsChecksumOf(R"({"COIN":2000})") + "\"}",
         "no format version"},
        {"unknown version", sealedFile(R"({"COIN":2000})", 2), "format version 2 is unknown"},
        {"no values", R"({"version":1,"checksum":"0000000000000000"})", "no \"values\""},
        {"no checksum", R"({"version":1,"values":{"COIN":2000}})", "no checksum"},
        {"bad checksum", tampered, "checksum does not match"},
        {"number beyond any double", R"({"version":1,"values":{"COIN":1e999},"checksum":"x"})",
         "at /values/COIN a number out of range"},
        {"nested 50 000 deep",
         R"({"version":1,"values":{"a":)" + std::string(50000, '[') + std::string(50000, ']') + R"(},"checksum":"x"})",
         "at /values/a/0 nesting deeper than 3 levels"},
    };
    for (const Case& damaged : cases) {
        SCOPED_TRACE(damaged.name);
        ScratchDir dir;
        const auto file = dir / "settings.json";
        // Taking the first free name in advance forces the store to move on to number 2.
        // Overwriting number 1 would destroy what an earlier run had kept.
        const auto earlierKept = dir / "settings.json.damaged-1";
        const auto kept = dir / "settings.json.damaged-2";
        writeText(earlierKept, "kept by an earlier run");
        writeText(file, damaged.text);

        Warnings warnings;
        SettingsStore store(dir.path(), posixFileOps(), warnings.sink());

        EXPECT_FALSE(store.hasKey("COIN"));
        // Exactly one warning, which names the file, the problem and the place where the damaged
        // file now lies, so the reader can find it again.
        ASSERT_EQ(warnings.lines.size(), 1u);
        EXPECT_THAT(warnings.lines[0], HasSubstr(file.string()));
        EXPECT_THAT(warnings.lines[0], HasSubstr(damaged.problem));
        EXPECT_THAT(warnings.lines[0], HasSubstr(kept.string()));
        EXPECT_EQ(readText(kept), damaged.text);
        EXPECT_EQ(readText(earlierKept), "kept by an earlier run");

        // The damage must not leave the store stuck: a new value is saved and read back by a fresh
        // store, and that save leaves the kept file as it was.
        store.setInt("COIN", 1);
        ASSERT_TRUE(store.save());
        EXPECT_EQ(SettingsStore(dir.path()).getInt("COIN"), 1);
        EXPECT_EQ(readText(kept), damaged.text);
    }
}

// Every save also lands in the backup, so a file damaged later (cut short, a flipped bit) costs
// nothing: the damaged file is set aside and every key comes back from the backup. A value of a
// kind the game does not read there, under a sound checksum, costs only its own key.
TEST(SettingsStore, ADamagedFileStartsFromTheBackupAndAWrongKindCostsOnlyItsKey) {
    // These are the values every case should end up with, except for the one key a case names as
    // wrong.
    const SettingsValues saved = {{"COIN", 54321}, {"FIRSTTIME", 1}, {"curDayKey", "2024/5/1"}, {"Mis", 7}};
    const std::string good = encodeSettingsFile(saved);
    struct Case {
        std::string name;
        std::string text;
        std::string wrongKey;  // the one key that falls back; empty when the backup is used
        // Text that must occur somewhere in the warnings, either the use of the backup or the key
        // at fault.
        std::string reported;
    };
    std::vector<Case> cases;
    for (size_t length : {size_t(0), size_t(1), good.size() / 3, good.size() / 2, good.size() - 2})
        cases.push_back({"cut to " + std::to_string(length) + " bytes", good.substr(0, length), "", "from the backup"});
    // Flipping a bit inside a value leaves valid JSON with a wrong value: the third digit of 54321
    // turns from 3 (0x33) into 7 (0x37), giving 54721. Such damage shows up only through the
    // checksum.
    for (size_t at :
         {size_t(3), good.find("54321") + 2, good.find("2024") + 1, good.find("checksum") + 14, good.size() - 3}) {
        std::string flipped = good;
        // The XOR is computed as int, hence the cast back to char.
        flipped[at] = char(flipped[at] ^ 0x04);
        cases.push_back({"bit flipped at " + std::to_string(at), flipped, "", "from the backup"});
    }
    // Both keys keep their saved values, so each sealed text below differs from the saved set in
    // one key only.
    const std::string others = R"("Mis":7,"curDayKey":"2024/5/1")";
    // A text is a legal value for the store, which cannot know that a key is meant to be a number.
    // That is why the loop below passes the number keys to reportTextsUnderNumberKeys.
    cases.push_back({"FIRSTTIME a text", sealedFile(R"({"COIN":54321,"FIRSTTIME":"1",)" + others + "}"), "FIRSTTIME",
                     "\"FIRSTTIME\""});
    cases.push_back({"COIN a text", sealedFile(R"({"COIN":"12","FIRSTTIME":1,)" + others + "}"), "COIN", "\"COIN\""});
    cases.push_back({"COIN a fraction", sealedFile(R"({"COIN":1.5,"FIRSTTIME":1,)" + others + "}"), "COIN",
                     "\"COIN\" is a fractional number"});
    cases.push_back({"COIN a boolean", sealedFile(R"({"COIN":true,"FIRSTTIME":1,)" + others + "}"), "COIN",
                     "\"COIN\" is a boolean"});
    cases.push_back(
        {"COIN null", sealedFile(R"({"COIN":null,"FIRSTTIME":1,)" + others + "}"), "COIN", "\"COIN\" is null"});
    cases.push_back({"COIN an object", sealedFile(R"({"COIN":{"int":1},"FIRSTTIME":1,)" + others + "}"), "COIN",
                     "\"COIN\" is an object"});
    // 4294967296 is 2 to the 32nd; cut down to 32 bits it would become 0, a plausible wrong value.
    // The key has to be reported and fall back instead.
    cases.push_back({"COIN too big", sealedFile(R"({"COIN":4294967296,"FIRSTTIME":1,)" + others + "}"), "COIN",
                     "\"COIN\" is out of the integer range"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        {
            // This save writes the settings file and its backup. Only the settings file is
            // overwritten afterwards, so the backup still holds the full set.
            SettingsStore first(dir.path());
            for (const auto& [key, value] : saved)
                std::visit(
                    [&, k = key](const auto& v) {
                        // The branch is chosen at compile time because each alternative of the
                        // variant fits only one setter; with a plain if, both calls would have to
                        // compile for both types.
                        if constexpr (std::is_same_v<std::decay_t<decltype(v)>, int>)
                            first.setInt(k, v);
                        else
                            first.setString(k, v);
                    },
                    value);
            ASSERT_TRUE(first.save());
        }
        writeText(dir / "settings.json", c.text);

        Warnings warnings;
        SettingsStore store(dir.path(), posixFileOps(), warnings.sink());
        const char* const numberKeys[] = {"COIN", "FIRSTTIME", "Mis"};
        store.reportTextsUnderNumberKeys(numberKeys);
        // The defaults -1 and 0 differ from the saved 54321 and 1, so a key that fell back can be
        // told from one that was read. In the backup cases wrongKey is empty and both saved values
        // are expected.
        EXPECT_EQ(store.getInt("COIN", -1), c.wrongKey == "COIN" ? -1 : 54321);
        EXPECT_EQ(store.getInt("FIRSTTIME", 0), c.wrongKey == "FIRSTTIME" ? 0 : 1);
        EXPECT_EQ(store.getString("curDayKey"), "2024/5/1");
        EXPECT_EQ(store.getInt("Mis"), 7);
        EXPECT_THAT(warnings.all(), HasSubstr(c.reported));
        // An empty wrongKey marks a damaged file, which must be moved aside unchanged. Otherwise
        // the file is sound apart from one key and stays in place.
        if (c.wrongKey.empty()) {
            EXPECT_THAT(warnings.all(), HasSubstr("settings.json.damaged-1"));
            EXPECT_EQ(readText(dir / "settings.json.damaged-1"), c.text);
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.damaged-1")) << "a sound file is not set aside";
        }
    }
}

TEST(SettingsStore, AFileTooLargeForASaveIsSetAsideWithoutBeingRead) {
    ScratchDir dir;
    const auto file = dir / "settings.json";
    {
        std::ofstream out(file, std::ios::binary);
        // The shift is done on streamoff because 3 << 30 does not fit a 32-bit int.
        out.seekp(std::streamoff(3) << 30);  // a 3 GB file that takes no room on the disk
        out.put('}');
    }
    Warnings warnings;
    SettingsStore store(dir.path(), posixFileOps(), warnings.sink());
    EXPECT_THAT(warnings.all(), HasSubstr("larger than 1024 KiB"));
    EXPECT_THAT(warnings.all(), HasSubstr("settings.json.damaged-1"));
    // 3221225472 bytes skipped plus the one byte written: the file was moved whole, neither cut
    // nor copied in part.
    EXPECT_EQ(std::filesystem::file_size(dir / "settings.json.damaged-1"), (std::uintmax_t(3) << 30) + 1);
    store.setInt("COIN", 3);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(SettingsStore(dir.path()).getInt("COIN"), 3);
}

TEST(SettingsStore, WhatIsNoRegularFileInTheFilesPlaceIsKeptAsideWithoutWaitingForIt) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. ASSERT_EQ
        // needs a function returning void, and on failure it leaves only the lambda, not the test.
        void (*make)(const std::filesystem::path&);
    };
    const Case cases[] = {
        {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir dir;
        c.make(dir / "settings.json");
        Warnings warnings;
        SettingsStore store(dir.path(), posixFileOps(), warnings.sink());  // a FIFO read would block here
        EXPECT_THAT(warnings.all(), HasSubstr("not a regular file"));
        EXPECT_THAT(warnings.all(), HasSubstr("settings.json.damaged-1"));
        store.setInt("COIN", 3);
        // The save can succeed only if the settings name is free again, so this also shows that
        // the FIFO or folder was really moved away.
        ASSERT_TRUE(store.save());
        EXPECT_EQ(SettingsStore(dir.path()).getInt("COIN"), 3);
    }
}

TEST(SettingsStore, ADataFolderThatIsAFileIsReportedAsSuchAndLeftAlone) {
    ScratchDir dir;
    // The path given to the store as its data folder is itself a regular file, so nothing can be
    // read or created below it.
    const auto notAFolder = dir / "data";
    writeText(notAFolder, "my notes");
    Warnings warnings;
    SettingsStore store(notAFolder, posixFileOps(), warnings.sink());
    EXPECT_THAT(warnings.all(), HasSubstr("the data folder '" + notAFolder.string() + "' cannot be used"));
    EXPECT_THAT(warnings.all(), HasSubstr("Not a directory"));
    // The trouble lies with the folder and not with a settings file, so nothing may be called
    // damaged or set aside.
    EXPECT_THAT(warnings.all(), testing::Not(HasSubstr("damaged")));
    store.setInt("COIN", 3);
    // The set before it is accepted in memory, but the save has to report failure through its
    // return value, and the user's file must keep its text.
    EXPECT_FALSE(store.save());
    EXPECT_EQ(readText(notAFolder), "my notes");
}

// Names of the entries in the folder other than the settings file itself and its backup.
std::vector<std::string> otherEntries(const ScratchDir& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename() != "settings.json" && entry.path().filename() != "settings.json.backup")
            names.push_back(entry.path().filename().string());
    // A directory iterator gives entries in no particular order; sorting lets callers compare
    // against a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SettingsStore, TemporaryFilesBelongToOneWriterAndOnlyThoseOfGoneWritersAreCleanedUp) {
    ScratchDir dir;
    // The test's own process id belongs to a running process, so this file looks like the work of
    // a live writer and must stay.
    const auto live = temporaryPathFor(dir / "settings.json", long(::getpid()), 999);  // a save in flight
    // 1 << 29 is 536870912, far above the process ids Linux hands out, so the writer counts as
    // gone.
    const auto gone = temporaryPathFor(dir / "settings.json", 1L << 29, 1);             // no such process
    writeText(live, "half written");
    writeText(gone, "half written");
    std::filesystem::create_directory(dir / "settings.json.tmp");  // the name older games wrote to

    SettingsStore store(dir.path());
    // Listed in the sorted order that otherEntries returns. The gone writer's file is already
    // missing here, before any save: opening the store does the cleaning.
    const std::vector<std::string> expected = {"settings.json.tmp", live.filename().string()};
    EXPECT_EQ(otherEntries(dir), expected);
    store.setInt("COIN", 7);
    // Two saves in a row from one store must neither get in each other's way nor trip over the
    // folder that occupies the old temporary name.
    ASSERT_TRUE(store.save());
    ASSERT_TRUE(store.save());
    EXPECT_EQ(readText(live), "half written") << "another writer's file is not touched";
    EXPECT_EQ(SettingsStore(dir.path()).getInt("COIN"), 7);
    EXPECT_EQ(otherEntries(dir), expected) << "a save leaves no file of its own behind";
}

} // namespace
} // namespace cc::test
