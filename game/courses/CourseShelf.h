#pragma once
// Where the player's own courses live (the data folder's courses/) and how one saved in the game is
// proved: the session names the data folder, the app installs a prover that plays the course file
// headless at full power on foot (a process of its own, so the game being played is untouched).
#include <filesystem>
#include <functional>
#include <string>

#include "game/courses/CourseFile.h"

class CourseShelf {
public:
    using Prover = std::function<CourseProof(const std::string& file)>;

    static void setDataDir(std::filesystem::path dataDir) { dataDir_ = std::move(dataDir); }
    /// The data folder, or empty when the game keeps no saves (tests without one).
    static const std::filesystem::path& dataDir() { return dataDir_; }
    static void install(Prover prover) { prover_ = std::move(prover); }
    /// The installed prover's verdict on the course file at `file`; without one, "unproved".
    static CourseProof prove(const std::string& file) {
        return prover_ ? prover_(file) : CourseProof{"unproved", 0, "none"};
    }

private:
    static inline std::filesystem::path dataDir_;
    static inline Prover prover_;
};
