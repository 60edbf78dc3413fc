// Shared clips go to the desktop's pictures folder: what xdg-user-dir answers, else what
// user-dirs.dirs says (read as text, never expanded by a shell), else ~/Pictures, each only when
// it is a folder that exists and is not home itself; without one, to the data folder's clips/.
#include "engine/platform/PicturesFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/SettingsTestSupport.h"

namespace cc {
namespace {

using testing::HasSubstr;

// The text and the home path are passed in, so this table needs no files on disk. A missing entry
// and one that names home itself both give no folder without counting as a problem.
TEST(PicturesFolder, UserDirsTextIsReadAsWrittenAndNothingElse) {
    struct Case {
        const char* text;
        const char* folder;   // "" for none
        const char* problem;  // a part of the problem told, "" for none
    };
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/p/Bilder", ""},
        {"# XDG_PICTURES_DIR=\"$HOME/old\"\nXDG_PICTURES_DIR=\"/srv/shots\"\r\n", "/srv/shots", ""},
        {"XDG_PICTURES_DIR=\"$HOME/a\"\nXDG_PICTURES_DIR=\"$HOME/b\"\n", "/home/p/b", ""},
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "", ""},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "", ""},  // the folder turned off
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", "", ""},
        {"\nXDG_PICTURES_DIR=$HOME/Pictures\n", "", "line 2: the value is not in double quotes"},
        {"XDG_PICTURES_DIR=\"$HOMEX\"\n", "", "line 1: $HOME is not followed by /"},
        {"XDG_PICTURES_DIR=\"Pictures\"\n", "", "neither $HOME/... nor an absolute path"},
        {"XDG_PICTURES_DIR=\"$HOME/$(touch x)\"\n", "", "holds $"},
        {"XDG_PICTURES_DIR=\"/tmp/`id`\"\n", "", "holds $, `"},
        {"XDG_PICTURES_DIR=\"\n", "", "not in double quotes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ListedPictures listed = picturesDirIn(c.text, "/home/p");
        EXPECT_EQ(listed.folder ? listed.folder->string() : "", c.folder);
        // HasSubstr with an empty string matches any text, so rows without a problem need the
        // exact comparison to catch an unexpected message.
        if (*c.problem)
            EXPECT_THAT(listed.problem, HasSubstr(c.problem));
        else
            EXPECT_EQ(listed.problem, "");
    }
}

TEST(PicturesFolder, TheFirstExistingPlaceOtherThanHomeIsTaken) {
    test::ScratchDir scratch;
    const std::filesystem::path home = scratch / "home", config = scratch / "config";
    for (const char* folder : {"home/Pictures", "home/Bilder", "home/.config", "config", "answered"})
        std::filesystem::create_directories(scratch / folder);
    // An ofstream creates no missing directories and would fail silently here, so the folders
    // above must exist first. The temporary stream closes at the end of the statement, so the text
    // is written out before picturesFolder looks for it.
    auto writeUserDirs = [](const std::filesystem::path& folder, const std::string& value) {
        std::ofstream(folder / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << value << "\"\n";
    };
    // The two files name different folders so that the result shows which one was used: Bilder
    // comes only from the file in .config.
    writeUserDirs(home / ".config", "$HOME/Bilder");
    writeUserDirs(config, "$HOME/Missing");
    struct Case {
        const char* what;
        PicturesPlaces places;
        std::optional<std::filesystem::path> folder;
    };
    const std::string h = home.string();
    // The places are home, XDG_CONFIG_HOME and xdg-user-dir's answer, in that order. When the file
    // in an absolute XDG_CONFIG_HOME names a missing folder, the search goes on to ~/Pictures and
    // not to the file in ~/.config, although Bilder exists.
    const Case cases[] = {
        {"xdg-user-dir's answer", {h, "", (scratch / "answered").string()}, scratch / "answered"},
        {"xdg-user-dir answering home: the file", {h, "", h}, home / "Bilder"},
        {"xdg-user-dir naming a missing folder: the file", {h, "", (scratch / "gone").string()}, home / "Bilder"},
        {"no xdg-user-dir: the file in ~/.config", {h, "", std::nullopt}, home / "Bilder"},
        {"a relative XDG_CONFIG_HOME is not used", {h, "config", std::nullopt}, home / "Bilder"},
        {"XDG_CONFIG_HOME's file naming a missing folder", {h, config.string(), std::nullopt}, home / "Pictures"},
        {"no home", {"", "", std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(picturesFolder(c.places), c.folder);
    }
    // This has to follow the loop, because the XDG_CONFIG_HOME row still expects this folder.
    std::filesystem::remove(home / "Pictures");
    EXPECT_EQ(picturesFolder({h, config.string(), std::nullopt}), std::nullopt) << "no ~/Pictures either";

    EXPECT_EQ(clipFolder(home / "Bilder", scratch / "data"), home / "Bilder" / "Crashcourse");
    EXPECT_EQ(clipFolder(std::nullopt, scratch / "data"), scratch / "data" / "clips");
}

}  // namespace
}  // namespace cc
