#pragma once
// The proof round of a saved course: the game binary, run again headless on the course file at
// full power on foot with seed 1 and a data folder of its own, and the last line it printed.
#include <string>

#include "game/courses/CourseFile.h"

/// How the round on the course file at `file` ended: "round_end" with its score and state hash,
/// or the line it ended on instead ("timeout", or "refused" when the run printed no event).
CourseProof proveCourseFile(const std::string& binary, const std::string& file);
/// The binary of this process, for proving with the game being played.
std::string thisBinary();
