#pragma once
// Where the game puts the pictures a player makes (shared clips): the desktop's pictures folder
// as the XDG user directories name it, in a Crashcourse folder of its own; without one, the clips/
// folder of the game's data folder.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace cc {

/// What the pictures folder is looked up from.
struct PicturesPlaces {
    std::string home;                          // $HOME
    std::string configHome;                    // $XDG_CONFIG_HOME; empty or relative: ~/.config
    std::optional<std::string> userDirAnswer;  // what `xdg-user-dir PICTURES` printed, when it ran
};

/// What a user-dirs.dirs text says of the pictures folder.
struct ListedPictures {
    std::optional<std::filesystem::path> folder;
    std::string problem;  // "line N: why", for a line the folder could not be read from
};

/// XDG_PICTURES_DIR as a user-dirs.dirs text sets it (the last such line): "$HOME/name" or an
/// absolute path in double quotes. No folder when unset or written any other way (other variables,
/// escapes, command substitution are never expanded: the line's problem says so), or when it names
/// the home folder itself, which is how the file turns the folder off. Reads at most 64 KiB.
ListedPictures picturesDirIn(std::string_view userDirs, const std::string& home);

/// The pictures folder, the first that is an existing folder other than home: what xdg-user-dir
/// answered, what user-dirs.dirs says, ~/Pictures. Nothing when none is.
std::optional<std::filesystem::path> picturesFolder(const PicturesPlaces& places);

/// The places of this process: its environment, and xdg-user-dir's answer when it is on PATH.
PicturesPlaces picturesPlacesNow();

/// The folder clips go to: PICTURES/Crashcourse, or DATA/clips without a pictures folder.
std::filesystem::path clipFolder(const std::optional<std::filesystem::path>& pictures,
                                 const std::filesystem::path& dataDir);

}  // namespace cc
