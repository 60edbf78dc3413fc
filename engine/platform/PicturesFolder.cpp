/*
 * Finds the desktop's pictures folder by trying sources in order and taking the first that is an
 * existing absolute folder other than home. picturesPlacesNow gathers the environment and the
 * answer of xdg-user-dir; picturesFolder then weighs that answer, the user-dirs.dirs file and
 * ~/Pictures. Parsing works on plain text and reports problems as strings, so only picturesFolder
 * logs them. clipFolder turns the result, or its absence, into the folder for clips.
 */
#include "engine/platform/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/ChildProcess.h"
#include "engine/scene/Log.h"

namespace cc {

namespace {

constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
constexpr std::string_view kHome = "$HOME";
constexpr size_t kMaxUserDirsBytes = 64 * 1024;

// The comparison is of path text only, so a symbolic link to home is not recognised. An empty home
// matches nothing.
bool isHome(const std::filesystem::path& folder, const std::string& home) {
    // Both with a closing separator, so that "$HOME/" is home too.
    return !home.empty() && (folder / "").lexically_normal() == (std::filesystem::path(home) / "").lexically_normal();
}

/// The folder of one quoted value, or why there is none.
ListedPictures quotedFolder(std::string_view value, const std::string& home) {
    // The size check comes first because a lone quote would otherwise pass as both the opening and
    // the closing one.
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return {{}, "the value is not in double quotes"};
    value = value.substr(1, value.size() - 2);
    std::string folder;
    if (value.starts_with(kHome)) {
        const std::string_view rest = value.substr(kHome.size());
        // Refuses names that merely begin with the variable, such as $HOMEWORK. A bare $HOME
        // passes and yields home itself, which picturesDirIn drops.
        if (!rest.empty() && rest.front() != '/') return {{}, "$HOME is not followed by /"};
        if (home.empty()) return {{}, "$HOME is not set"};
        folder = home + std::string(rest);
        // Only the text after $HOME goes through the character check below, so a home path that
        // itself holds such a character is still accepted.
        value = rest;
    } else {
        if (!value.starts_with('/')) return {{}, "the folder is neither $HOME/... nor an absolute path"};
        folder = std::string(value);
    }
    if (value.find_first_of("$`\\\"") != std::string_view::npos)
        return {{}, "the folder holds $, `, \\ or \" (nothing is expanded but a leading $HOME)"};
    return {std::filesystem::path(folder), {}};
}

// The error_code overload makes a folder that cannot be examined count as absent instead of
// throwing.
bool isFolderOtherThanHome(const std::optional<std::filesystem::path>& folder, const std::string& home) {
    std::error_code ignored;
    return folder && folder->is_absolute() && !isHome(*folder, home) && std::filesystem::is_directory(*folder, ignored);
}

// A file that cannot be opened gives a count of zero and so an empty text, which the parser treats
// as the setting being absent.
std::string userDirsText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string text(kMaxUserDirsBytes, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    return text;
}

std::filesystem::path configFolder(const PicturesPlaces& places) {
    // A relative value is ignored in favour of ~/.config.
    if (!places.configHome.empty() && places.configHome.front() == '/') return places.configHome;
    return std::filesystem::path(places.home) / ".config";
}

std::optional<std::string> askUserDir() {
    if (!ChildProcess::onPath("xdg-user-dir")) return std::nullopt;
    try {
        ChildProcess child({"xdg-user-dir", "PICTURES"});
        std::optional<std::string> answer = child.readLine();
        // Only the first line is the answer; the rest is drained so the child cannot block on a
        // full pipe before wait().
        while (child.readLine()) {
        }
        // A failing exit status discards even an answer that was printed.
        if (child.wait() != 0) return std::nullopt;
        return answer;
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

ListedPictures picturesDirIn(std::string_view userDirs, const std::string& home) {
    ListedPictures listed;
    std::istringstream lines{std::string(userDirs.substr(0, kMaxUserDirsBytes))};
    size_t number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.starts_with(kKey)) continue;
        // Each match replaces the whole result, so a later faulty line also cancels an earlier
        // good one.
        listed = quotedFolder(std::string_view(line).substr(kKey.size()), home);
        if (!listed.problem.empty()) listed.problem = "line " + std::to_string(number) + ": " + listed.problem;
    }
    // Only the folder is cleared and no problem is set, so a folder turned off this way causes no
    // warning.
    if (listed.folder && isHome(*listed.folder, home)) listed.folder.reset();
    return listed;
}

std::optional<std::filesystem::path> picturesFolder(const PicturesPlaces& places) {
    if (places.userDirAnswer) {
        const std::filesystem::path answered(*places.userDirAnswer);
        // An unusable answer is not final: the search goes on to the file and then to ~/Pictures.
        if (isFolderOtherThanHome(answered, places.home)) return answered;
    }
    const std::filesystem::path userDirs = configFolder(places) / "user-dirs.dirs";
    const ListedPictures listed = picturesDirIn(userDirsText(userDirs), places.home);
    if (!listed.problem.empty()) logWarning(userDirs.string() + ": XDG_PICTURES_DIR skipped: " + listed.problem);
    if (isFolderOtherThanHome(listed.folder, places.home)) return listed.folder;
    if (places.home.empty()) return std::nullopt;
    const std::filesystem::path usual = std::filesystem::path(places.home) / "Pictures";
    if (isFolderOtherThanHome(usual, places.home)) return usual;
    return std::nullopt;
}

PicturesPlaces picturesPlacesNow() {
    PicturesPlaces places;
    // getenv returns null for an unset variable, and a string must not be built from null; the
    // field then stays empty.
    if (const char* home = std::getenv("HOME")) places.home = home;
    if (const char* config = std::getenv("XDG_CONFIG_HOME")) places.configHome = config;
    places.userDirAnswer = askUserDir();
    return places;
}

std::filesystem::path clipFolder(const std::optional<std::filesystem::path>& pictures,
                                 const std::filesystem::path& dataDir) {
    return pictures ? *pictures / "Crashcourse" : dataDir / "clips";
}

}  // namespace cc
