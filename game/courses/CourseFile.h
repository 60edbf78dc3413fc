#pragma once
// A course as a file holds it (courses/NAME.course.json, content/courses/mapN.course.json): its
// pieces with their kinds and numbers, its backdrop, its overview, its author and the map it was
// made from. A round is built from these numbers alone (CourseScene).
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct CoursePoint {
    double x = 0, y = 0;
    bool operator==(const CoursePoint&) const = default;
};

/// A solid's outline, local to its piece: a box (centred on its offset), a convex outline or a circle.
struct CourseShape {
    enum class Type { Box, Outline, Circle };
    Type type = Type::Box;
    double width = 1, height = 1;
    CoursePoint offset;
    std::vector<CoursePoint> points;
    double radius = 0.5;

    bool operator==(const CourseShape&) const = default;
};

/// A picture drawn at a place of its own within a piece (a rope, a tower, one hill of a backdrop).
struct CoursePart {
    std::string name;
    double x = 0, y = 0;
    std::string picture;
    int order = 0;

    bool operator==(const CoursePart&) const = default;
};

struct CoursePiece {
    std::string kind;  // one of CourseFile::kKinds
    std::string name;
    double x = 0, y = 0, rotation = 0;

    // Its look: one picture on the piece, or drawn parts (scenery), or none (TNT, hazards).
    std::string picture;
    int order = 0;
    std::optional<CoursePoint> stretch;  // a picture of one metre square drawn this many metres wide and high
    std::vector<CoursePart> parts;

    // A solid piece: its shape and surface; a loose one its mass; the area a figure rests on.
    std::optional<CourseShape> shape;
    double friction = 0.6;
    std::optional<double> bounciness;
    std::optional<double> mass;
    std::optional<double> angularDrag;
    std::optional<CourseShape> rest;

    // The hanging log: the point it swings from and its rope.
    CoursePoint anchor;
    std::optional<CoursePart> rope;

    // The rest area: its size.
    double width = 0, height = 0;

    // The meteor field: where meteors fall from, how many and how often.
    std::vector<CoursePoint> spawns;
    int number = 0;
    double secondsDrop = 0;

    // The arrow launcher: the piece it aims at and its tower.
    std::string target;
    std::optional<CoursePart> tower;

    bool operator==(const CoursePiece&) const = default;
};

/// The overview a round opens on: the point it centres on and its half height.
struct CourseView {
    double x = 0, y = 0, size = 20;
    bool operator==(const CourseView&) const = default;
};

/// What the headless proof round on a saved course came to: the last line it printed ("round_end"
/// when the course can be finished), its score and the physics state it ended in.
struct CourseProof {
    std::string end;
    int total = 0;
    std::string state;
    bool operator==(const CourseProof&) const = default;
};

struct CourseFile {
    static constexpr int kFormat = 2;                   // the newest format this game reads
    static constexpr std::size_t kMaxBytes = 4u << 20;  // a longer file is refused unread
    static constexpr std::size_t kMaxPieces = 2000;
    static constexpr std::size_t kMaxParts = 64;   // drawn parts, meteor spawns or outline corners of a piece
    static constexpr int kMaxDepth = 6;            // the file, pieces, a piece, its shape, its points, a point
    static constexpr double kWorldLimit = 2000.0;  // metres from the origin, either way
    static constexpr double kMaxExtent = 500.0;    // metres a piece's outline reaches from its place
    static const std::vector<std::string> kKinds;
    static const std::vector<std::string> kBackdrops;

    int format = kFormat;
    std::string name;
    std::string author;  // empty when none was given
    int map = 0;
    std::string backdrop;
    CourseView view;
    std::vector<CoursePiece> pieces;
    std::optional<CourseProof> proof;  // absent until saved from the editor

    bool operator==(const CourseFile&) const = default;

    /// Reads and checks a course file's text; throws std::invalid_argument naming the piece (by its
    /// place and name) or the field that is wrong, and why.
    static CourseFile parse(const std::string& text);
    /// Reads and checks the course file at `path`, refusing one over kMaxBytes before reading it.
    static CourseFile load(const std::string& path);
};
