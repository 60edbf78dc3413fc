/*
 * Reads a course file's text into a CourseFile, or throws std::invalid_argument at the first thing
 * wrong. load checks the size on disk, reads the bytes and hands them to parse, which checks the
 * length again and builds the JSON under limits. parse then goes through the top-level keys, the
 * format, the header fields and the pieces in that order. Rules that span pieces, such as unique
 * names and required kinds, wait until the whole list is read. A caller gets a complete course or
 * an exception.
 */
#include "game/courses/CourseFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "game/courses/CourseFields.h"
#include "game/courses/CoursePieceReader.h"

using namespace course_fields;

// These strings are also written out in needsOne's callers, checkNames and CoursePieceMaker, so
// renaming a kind means changing it there too.
const std::vector<std::string> CourseFile::kKinds = {"launch_platform", "finish",       "rest_area",      "block",
                                                     "slope",           "loose",        "bumper",         "tnt",
                                                     "hanging_log",     "meteor_field", "arrow_launcher", "scenery"};

// parse refuses a course whose backdrop is not listed here, so dropping an entry makes the files
// that use it unreadable.
const std::vector<std::string> CourseFile::kBackdrops = {"meadow", "snow",   "city",   "desert", "autumn",  "neon",
                                                         "site",   "farm",   "alpine", "park",   "harbour", "castle",
                                                         "space",  "powder", "dusk",   "abyss"};

namespace {

// Parses with the file's nesting and piece count bounded while it is read, so a hostile file is
// refused before it is built.
json parseBounded(const std::string& text) {
    std::size_t pieces = 0;
    auto bound = [&](int depth, json::parse_event_t event, json&) {
        // Depth counts the containers already open: the document starts at 0, the pieces list at
        // 1, a piece at 2, its shape at 3, the shape's points at 4 and a point at 5. The point's
        // numbers arrive at 6, which kMaxDepth still allows.
        if (depth > CourseFile::kMaxDepth)
            refuse("nested deeper than " + std::to_string(CourseFile::kMaxDepth) + " levels");
        // Counts by depth alone, as the object starts: the 2001st is refused before its fields are
        // read.
        if (event == json::parse_event_t::object_start && depth == 2 && ++pieces > CourseFile::kMaxPieces)
            refuse("more than " + std::to_string(CourseFile::kMaxPieces) + " pieces");
        // Returning false would make the parser quietly drop the value instead of failing.
        return true;
    };
    try {
        return json::parse(text, bound);
    } catch (const json::exception& e) {
        // Gives syntax errors the same exception type as other refusals. Those thrown inside the
        // callback are not json::exception, so they pass this catch unchanged.
        refuse(std::string("not JSON (") + e.what() + ")");
    }
}

void needsOne(const std::vector<CoursePiece>& pieces, const char* kind, const char* what) {
    // Asks for at least one; several pieces of the kind are accepted.
    if (std::none_of(pieces.begin(), pieces.end(), [&](const CoursePiece& p) { return p.kind == kind; }))
        refuse(std::string("no ") + what + " (a piece of kind \"" + kind + "\")");
}

// Pieces are found by name (an arrow launcher's target), so no two share one.
void checkNames(const std::vector<CoursePiece>& pieces) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (!names.insert(pieces[i].name).second)
            refuse("piece " + std::to_string(i) + " (" + pieces[i].name + "): another piece has that name");
    // A second pass, because a launcher may stand in the list before its target. A launcher that
    // names itself passes.
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].kind == "arrow_launcher" && !names.count(pieces[i].target))
            refuse("piece " + std::to_string(i) + " (" + pieces[i].name + "): its target \"" + pieces[i].target +
                   "\" is no piece of the course");
}

CourseView readView(const json& doc) {
    const json& value = field(doc, "view", "");
    if (!value.is_object()) refuse("\"view\" is not an object");
    onlyKeys(value, {"x", "y", "size"}, "\"view\": ");
    CourseView v;
    v.x = numberIn(value, "x", -CourseFile::kWorldLimit, CourseFile::kWorldLimit, "\"view\": ");
    v.y = numberIn(value, "y", -CourseFile::kWorldLimit, CourseFile::kWorldLimit, "\"view\": ");
    v.size = numberIn(value, "size", 1, 500, "\"view\": ");
    return v;
}

CourseProof readProof(const json& doc) {
    const json& value = field(doc, "proof", "");
    if (!value.is_object()) refuse("\"proof\" is not an object");
    onlyKeys(value, {"end", "total", "state"}, "\"proof\": ");
    CourseProof p;
    p.end = nameIn(value, "end", "\"proof\": ");
    p.total = wholeIn(value, "total", 0, 100000000, "\"proof\": ");
    p.state = nameIn(value, "state", "\"proof\": ");
    return p;
}

void readFormat(CourseFile& c, const json& doc) {
    const json& value = field(doc, "format", "");
    if (!value.is_number_integer() || value.get<long long>() < 1) refuse("\"format\" is not a whole number from 1");
    if (value.get<long long>() > CourseFile::kFormat)
        refuse("format " + std::to_string(value.get<long long>()) + " is newer than this game reads (" +
               std::to_string(CourseFile::kFormat) + ")");
    // With newer formats already refused, only a file of exactly kFormat gets past this test.
    if (value.get<long long>() < CourseFile::kFormat)
        refuse("format " + std::to_string(value.get<long long>()) +
               " holds only where pieces are, not their shapes; this game builds courses from format " +
               std::to_string(CourseFile::kFormat));
    c.format = CourseFile::kFormat;
}

}  // namespace

CourseFile CourseFile::parse(const std::string& text) {
    if (text.size() > kMaxBytes) refuse("longer than " + std::to_string(kMaxBytes) + " bytes");
    json doc = parseBounded(text);
    if (!doc.is_object()) refuse("not an object");
    // "generator" is allowed here, but its value is neither checked nor kept.
    onlyKeys(doc, {"generator", "format", "name", "author", "map", "backdrop", "view", "pieces", "proof"}, "");
    CourseFile c;
    // Comes before the other fields so that a file of another format is told so, rather than
    // failing on a field that differs.
    readFormat(c, doc);
    c.name = nameIn(doc, "name", "");
    if (doc.contains("author")) c.author = nameIn(doc, "author", "");
    c.map = wholeIn(doc, "map", 0, 1000000, "");
    c.backdrop = nameIn(doc, "backdrop", "");
    if (std::find(kBackdrops.begin(), kBackdrops.end(), c.backdrop) == kBackdrops.end())
        refuse("unknown backdrop \"" + c.backdrop + "\"");
    c.view = readView(doc);
    const json& pieces = field(doc, "pieces", "");
    if (!pieces.is_array()) refuse("\"pieces\" is not a list");
    for (std::size_t i = 0; i < pieces.size(); ++i) c.pieces.push_back(readCoursePiece(i, pieces[i]));
    needsOne(c.pieces, "launch_platform", "launch platform");
    needsOne(c.pieces, "finish", "finish");
    checkNames(c.pieces);
    if (doc.contains("proof")) c.proof = readProof(doc);
    return c;
}

CourseFile CourseFile::load(const std::string& path) {
    // The error_code form reports a missing file here instead of throwing a filesystem exception.
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error) refuse(path + ": cannot be read (" + error.message() + ")");
    if (size > kMaxBytes)
        refuse(path + ": " + std::to_string(size) + " bytes, longer than " + std::to_string(kMaxBytes));
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps the bytes as they are on disk. A file that has a size but will not open
    // gives empty text, which parse refuses as not JSON.
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return parse(text);
    } catch (const std::invalid_argument& e) {
        // parse knows nothing of the path, so it is added here and the reason kept.
        throw std::invalid_argument(path + ": " + e.what());
    }
}
