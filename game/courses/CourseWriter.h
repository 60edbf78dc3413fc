#pragma once
// Writes a course file's text, in the form CourseFile::parse reads.
#include <string>

#include "game/courses/CourseFile.h"

class CourseWriter {
public:
    /// The file text of `course`: one piece a line, numbers as they are.
    static std::string text(const CourseFile& course);
};
