#pragma once
// How a course saved in the game is proved: the app installs a prover that plays the course file
// headless at full power on foot (a process of its own, so the game being played is untouched).
#include <functional>
#include <string>

#include "game/courses/CourseFile.h"

class CourseProving {
public:
    using Prover = std::function<CourseProof(const std::string& file)>;

    static void install(Prover prover) { prover_ = std::move(prover); }
    /// The installed prover's verdict on the course file at `file`; without one, "unproved".
    static CourseProof prove(const std::string& file) { return prover_ ? prover_(file) : CourseProof{"unproved", 0, "none"}; }

private:
    static inline Prover prover_;
};
