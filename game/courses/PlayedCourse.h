#pragma once
// The course file the next rounds are built from, when one was chosen (--course, the editor's
// test round, a course of the player's own); without one a round builds its map's shipped course.
#include <optional>

#include "game/courses/CourseFile.h"

class PlayedCourse {
public:
    static void choose(CourseFile course) { course_ = std::move(course); }
    static void clear() { course_.reset(); }
    /// The chosen course, or nullptr.
    static const CourseFile* chosen() { return course_ ? &*course_ : nullptr; }

private:
    static inline std::optional<CourseFile> course_;
};
