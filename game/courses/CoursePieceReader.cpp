/*
 * Turns the JSON of one course piece into a CoursePiece, or refuses it with a message that starts
 * with the piece's index and name. The kind is read first, since it decides which keys are allowed
 * and which readers run. Keys outside the kind's list are refused before the position and the
 * kind's own numbers are read. CourseScene later relies on these checks when it dereferences
 * shapes, ropes and towers without testing them.
 */
#include "game/courses/CoursePieceReader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/courses/CourseFields.h"

using namespace course_fields;

namespace {

constexpr double kLimit = CourseFile::kWorldLimit;

// Runs before the value is known to be an object, so a number or a list still gets a usable label.
// Index 3 named "ramp" gives "piece 3 (ramp): "; a missing or non-string name leaves "piece 3: ".
std::string pieceLabel(std::size_t index, const json& piece) {
    auto name = piece.is_object() ? piece.find("name") : piece.end();
    std::string label = "piece " + std::to_string(index);
    if (piece.is_object() && name != piece.end() && name->is_string()) label += " (" + name->get<std::string>() + ")";
    return label + ": ";
}

// Both keysOf and readKindNumbers ask this, which keeps the keys a solid kind may have in step
// with the ones readSolid reads.
bool solid(const std::string& kind) {
    return kind == "block" || kind == "slope" || kind == "bumper" || kind == "launch_platform" || kind == "loose" ||
           kind == "hanging_log";
}

void readLook(CoursePiece& p, const json& value, const std::string& where) {
    p.picture = nameIn(value, "picture", where);
    p.order = wholeIn(value, "order", -1000, 1000, where);
    // Stretch is optional and stays unset when absent. Finish and scenery also come through here,
    // but onlyKeysOf has already refused a "stretch" on them, so only solid pieces can have one.
    if (!value.contains("stretch")) return;
    CoursePoint s = pointIn(value["stretch"], CourseFile::kMaxExtent, where + "\"stretch\": ");
    // Zero and negative scales are refused, so a stretch can neither flatten a picture nor mirror
    // it.
    if (s.x < 0.001 || s.y < 0.001) refuse(where + "\"stretch\" is at least 0.001 either way");
    p.stretch = s;
}

void readParts(CoursePiece& p, const json& value, const std::string& where) {
    const json& parts = field(value, "parts", where);
    // The count is checked before any part is read, so an oversized list is turned away without
    // being copied.
    if (!parts.is_array() || parts.size() > CourseFile::kMaxParts)
        refuse(where + "\"parts\" is not a list of at most " + std::to_string(CourseFile::kMaxParts) + " parts");
    for (const json& part : parts) p.parts.push_back(partIn(part, where));
}

// The shape each solid kind is made of: ground and walls are boxes, slopes outlines, bumpers circles.
void checkShapeOfKind(const CoursePiece& p, const std::string& where) {
    using Type = CourseShape::Type;
    Type t = p.shape->type;
    // The last arm is for "loose", the one solid kind not named above it: it may be a box or a
    // circle, but not an outline.
    bool fits = (p.kind == "block" || p.kind == "launch_platform") ? t == Type::Box
                : p.kind == "slope"                                ? t == Type::Outline
                : p.kind == "bumper"                               ? t == Type::Circle
                : p.kind == "hanging_log"                          ? t == Type::Box
                                                                   : t != Type::Outline;
    if (!fits) refuse(where + "a " + p.kind + " cannot have that shape");
}

// The shape is read before checkShapeOfKind, which dereferences it. Bounciness, rest and angular
// drag stay unset when absent, and CourseWriter then leaves them out again.
void readSolid(CoursePiece& p, const json& value, const std::string& where) {
    readLook(p, value, where);
    p.shape = shapeIn(value, "shape", where);
    checkShapeOfKind(p, where);
    p.friction = numberIn(value, "friction", 0, 2, where);
    if (value.contains("bounciness")) p.bounciness = numberIn(value, "bounciness", 0, 1.5, where);
    if (value.contains("rest")) p.rest = shapeIn(value, "rest", where);
    bool moves = p.kind == "loose" || p.kind == "hanging_log";
    // Mass is set for the moving kinds only. CourseScene takes its presence, not the kind, as the
    // sign that a piece gets a rigidbody instead of the ground layer.
    if (moves) {
        p.mass = numberIn(value, "mass", 0.01, 1000, where);
        if (value.contains("angularDrag")) p.angularDrag = numberIn(value, "angularDrag", 0, 10, where);
    }
    if (p.kind == "hanging_log") {
        p.anchor = pointIn(field(value, "anchor", where), CourseFile::kMaxExtent, where + "\"anchor\": ");
        p.rope = partIn(field(value, "rope", where), where + "\"rope\": ");
    }
}

// The keys are string literals, so the returned pointers stay valid. A new field must be added
// here as well as in its reader, or onlyKeysOf refuses every file that uses it. A kind with no
// line of its own, such as tnt, may have just the five common keys.
std::vector<const char*> keysOf(const std::string& kind) {
    std::vector<const char*> keys = {"kind", "name", "x", "y", "rotation"};
    auto add = [&](std::initializer_list<const char*> more) { keys.insert(keys.end(), more); };
    if (solid(kind)) add({"picture", "order", "stretch", "shape", "friction", "bounciness", "rest"});
    if (kind == "loose" || kind == "hanging_log") add({"mass", "angularDrag"});
    if (kind == "hanging_log") add({"anchor", "rope"});
    if (kind == "finish" || kind == "scenery") add({"picture", "order", "parts"});
    if (kind == "rest_area") add({"size"});
    if (kind == "meteor_field") add({"spawns", "number", "secondsDrop"});
    if (kind == "arrow_launcher") add({"target", "tower"});
    return keys;
}

// Without this a misspelt optional key, say "bouncyness", would be dropped in silence and the
// piece would load with the default.
void onlyKeysOf(const json& value, const std::string& kind, const std::string& where) {
    std::vector<const char*> keys = keysOf(kind);
    for (const auto& item : value.items())
        if (std::none_of(keys.begin(), keys.end(), [&](const char* k) { return item.key() == k; }))
            refuse(where + "unknown field \"" + item.key() + "\" for a " + kind);
}

void readKindNumbers(CoursePiece& p, const json& value, const std::string& where) {
    if (solid(p.kind)) {
        readSolid(p, value, where);
    } else if (p.kind == "finish" || p.kind == "scenery") {
        // Parts take precedence: when they are given, the piece's own picture and order are not
        // read.
        if (value.contains("parts"))
            readParts(p, value, where);
        else
            readLook(p, value, where);
    } else if (p.kind == "rest_area") {
        CoursePoint size = pointIn(field(value, "size", where), CourseFile::kWorldLimit, where + "\"size\": ");
        if (size.x <= 0.01 || size.y <= 0.01) refuse(where + "\"size\" is at least 0.01 m wide and high");
        p.width = size.x;
        p.height = size.y;
    } else if (p.kind == "meteor_field") {
        p.spawns = pointsIn(value, "spawns", 1, where);
        p.number = wholeIn(value, "number", 1, 100, where);
        p.secondsDrop = numberIn(value, "secondsDrop", 0.05, 60, where);
    } else if (p.kind == "arrow_launcher") {
        // Kept as a bare name here; CourseScene puts it under the course's root to make the path
        // of the piece aimed at.
        p.target = nameIn(value, "target", where);
        p.tower = partIn(field(value, "tower", where), where + "\"tower\": ");
    }
}

}  // namespace

// The order matters: the label serves every message, the object check comes before any field is
// read, and the kind must be known before its keys can be judged.
CoursePiece readCoursePiece(std::size_t index, const json& value) {
    std::string where = pieceLabel(index, value);
    if (!value.is_object()) refuse(where + "is not an object");
    CoursePiece p;
    p.kind = nameIn(value, "kind", where);
    if (std::find(CourseFile::kKinds.begin(), CourseFile::kKinds.end(), p.kind) == CourseFile::kKinds.end())
        refuse(where + "unknown kind \"" + p.kind + "\"");
    onlyKeysOf(value, p.kind, where);
    p.name = nameIn(value, "name", where);
    p.x = numberIn(value, "x", -kLimit, kLimit, where);
    p.y = numberIn(value, "y", -kLimit, kLimit, where);
    p.rotation = numberIn(value, "rotation", -360, 360, where);
    readKindNumbers(p, value, where);
    return p;
}
