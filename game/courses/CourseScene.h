#pragma once
// Builds a round's course from a course file's pieces: the scene objects of each piece's kind,
// under one root with the backdrop and the overview, as a template the engine instantiates.
#include <nlohmann/json.hpp>

#include "game/courses/CourseFile.h"

class CourseScene {
public:
    /// The root every built course has; its children are the pieces by their names.
    static constexpr const char* kRoot = "Course";

    /// The template {"root": ...} of `course`.
    static nlohmann::json build(const CourseFile& course);
};
