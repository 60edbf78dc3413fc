#pragma once
// The player's own courses: the course files in the data folder's courses/, each checked as it is
// listed, so one copied in from someone else appears once it passes and is listed with the reason
// when it does not.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/courses/CourseFile.h"

struct SavedCourse {
    std::filesystem::path path;
    std::optional<CourseFile> course;  // absent when the file was refused
    std::string refusal;               // why, naming the piece and the reason
};

class SavedCourses {
public:
    static constexpr std::size_t kMaxListed = 200;

    /// The course files in `folder` (NAME.course.json), by file name, at most kMaxListed.
    static std::vector<SavedCourse> list(const std::filesystem::path& folder);
    /// The slot a saved course keeps its best score and records under, apart from the shipped
    /// maps' (0 to 15): a number of its own from its file name.
    static int scoreSlot(const std::filesystem::path& path);
};
