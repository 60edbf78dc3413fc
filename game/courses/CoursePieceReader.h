#pragma once
// Reads one piece of a course file, with the numbers its kind needs and nothing else.
#include <cstddef>
#include <nlohmann/json.hpp>

#include "game/courses/CourseFile.h"

/// The piece at `index` of a course file's "pieces"; throws std::invalid_argument naming it (by
/// its place and name) and what is wrong.
CoursePiece readCoursePiece(std::size_t index, const nlohmann::json& value);
