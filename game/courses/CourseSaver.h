#pragma once
// Saves a course from the editor into the data folder (courses/NAME.course.json): checked as any
// course file is on load, then proved by a headless round at full power on foot, whose end, score
// and physics state go into the file, so a course that cannot be finished says so.
#include <filesystem>
#include <functional>
#include <string>

#include "game/courses/CourseFile.h"

class CourseSaver {
public:
    /// Plays the course file at the given path headless, at full power on foot, and says how it ended.
    using Prover = std::function<CourseProof(const std::string& file)>;

    struct Result {
        bool saved = false;
        std::string path;    // where it was written
        std::string reason;  // why it was not: the piece and what is wrong with it
        CourseProof proof;
    };

    /// The folder of saved courses in the data folder.
    static std::filesystem::path folder(const std::filesystem::path& dataDir);
    /// The file name a course of this name is saved under: its letters and digits (any script),
    /// '-' and '_', everything else '_'; it can never name a folder or leave the courses folder.
    static std::string fileName(const std::string& courseName);
    /// Checks, proves and writes `course`; a course that fails its check is not written and nothing
    /// saved before is touched.
    static Result save(CourseFile course, const std::filesystem::path& dataDir, const Prover& prove);
};
