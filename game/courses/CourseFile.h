#pragma once
// A course as a file holds it (courses/NAME.course.json, content/courses/mapN.course.json): its
// pieces with their kinds and numbers, its backdrop, its author and the map its pieces describe.
#include <cstddef>
#include <string>
#include <vector>

struct CoursePiece {
    std::string kind;  // one of CourseFile::kKinds
    std::string name;
    double x = 0, y = 0, rotation = 0;

    bool operator==(const CoursePiece&) const = default;
};

struct CourseFile {
    static constexpr int kFormat = 1;                      // the newest format this game reads
    static constexpr std::size_t kMaxBytes = 4u << 20;     // a longer file is refused unread
    static constexpr std::size_t kMaxPieces = 2000;
    static constexpr int kMaxDepth = 4;                    // the file, its pieces, a piece, a value
    static constexpr double kWorldLimit = 2000.0;          // metres from the origin, either way
    static const std::vector<std::string> kKinds;

    int format = kFormat;
    std::string name;
    std::string author;  // empty when none was given
    int map = 0;
    std::string backdrop;
    std::vector<CoursePiece> pieces;

    /// Reads and checks a course file's text; throws std::invalid_argument naming the piece (by its
    /// place and name) or the field that is wrong, and why.
    static CourseFile parse(const std::string& text);
    /// Reads and checks the course file at `path`, refusing one over kMaxBytes before reading it.
    static CourseFile load(const std::string& path);
};
