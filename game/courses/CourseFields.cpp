/*
 * Turns parsed JSON values into checked names, numbers, points, shapes and parts, or throws
 * through refuse at the first rule broken. The larger readers are built from the smaller: shapeIn
 * and partIn check that they hold an object, then check its keys, then read the values through the
 * simpler readers, where a missing key is refused. The where text is a prefix that grows on the
 * way down, so a message shows the path to the bad field. Nothing is kept between calls.
 */
#include "game/courses/CourseFields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace course_fields {

// Never returns, so callers test a value and use it on the next line without an else.
// CourseFile::load catches this exception type to put the file's path in front.
void refuse(const std::string& why) { throw std::invalid_argument("course file: " + why); }

// An extra or misspelt key is an error, not something skipped, so a new field must also be added
// to its caller's list.
void onlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& where) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return key == k; }) == keys.end())
            refuse(where + "unknown field \"" + key + "\"");
    }
}

// The result refers into object and is not a copy, so it is valid only while the document lives.
const json& field(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) refuse(where + "no \"" + key + "\"");
    return *it;
}

namespace {

// Takes unsigned char because std::isalnum is undefined for the negative values a plain char may
// give. Bytes from 0x80 up pass, which lets UTF-8 letters through.
bool nameCharacter(unsigned char c) { return c >= 0x80 || std::isalnum(c) || c == '_' || c == '-' || c == ' '; }

std::string numberText(double v) {
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 2000.0 reads as 2000 in a
    // message.
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

}  // namespace

std::string nameIn(const json& object, const char* key, const std::string& where) {
    const json& value = field(object, key, where);
    if (!value.is_string()) refuse(where + "\"" + key + "\" is not a name");
    const std::string& name = value.get_ref<const std::string&>();
    // The 64 counts bytes, so a letter that takes two bytes in UTF-8 counts twice.
    if (name.empty() || name.size() > 64 || !std::all_of(name.begin(), name.end(), nameCharacter))
        refuse(where + "\"" + key + "\" is not a name (1 to 64 letters, digits, '_', '-' or spaces)");
    return name;
}

int wholeIn(const json& object, const char* key, long long low, long long high, const std::string& where) {
    const json& value = field(object, key, where);
    // The type is tested first, since get on a string would throw the library's own exception.
    // Both ends are allowed; 3.0 is refused because the parser holds it as floating point.
    if (!value.is_number_integer() || value.get<long long>() < low || value.get<long long>() > high)
        refuse(where + "\"" + key + "\" is not a whole number from " + std::to_string(low) + " to " +
               std::to_string(high));
    return int(value.get<long long>());
}

double numberIn(const json& object, const char* key, double low, double high, const std::string& where) {
    const json& value = field(object, key, where);
    if (!value.is_number()) refuse(where + "\"" + key + "\" is not a number");
    double v = value.get<double>();
    if (!std::isfinite(v) || v < low || v > high)
        refuse(where + "\"" + key + "\" is " + numberText(v) + ", outside " + numberText(low) + " to " +
               numberText(high));
    return v;
}

CoursePoint pointIn(const json& value, double limit, const std::string& where) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
        refuse(where + "a point is not two numbers [x, y]");
    CoursePoint p{value[0].get<double>(), value[1].get<double>()};
    // The limit holds for each axis, not the distance: with 500, the point (500, 500) passes.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > limit || std::fabs(p.y) > limit)
        refuse(where + "a point reaches further than " + numberText(limit) + " m");
    return p;
}

std::vector<CoursePoint> pointsIn(const json& object, const char* key, std::size_t fewest, const std::string& where) {
    const json& list = field(object, key, where);
    // Both ends are allowed, so a fewest of 0 accepts an empty list.
    if (!list.is_array() || list.size() < fewest || list.size() > CourseFile::kMaxParts)
        refuse(where + "\"" + key + "\" is not a list of " + std::to_string(fewest) + " to " +
               std::to_string(CourseFile::kMaxParts) + " points");
    std::vector<CoursePoint> points;
    for (const json& p : list) points.push_back(pointIn(p, CourseFile::kMaxExtent, where + "\"" + key + "\": "));
    return points;
}

namespace {

// Twice the signed area of the triangle o, a, b, positive for a left turn with y up. For (0, 0),
// (6, 0), (6, 2.2) it is 6 * 2.2 = 13.2.
double cross(CoursePoint o, CoursePoint a, CoursePoint b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Physics takes a convex outline with some area only: every turn the same way, none straight back.
bool convexWithArea(const std::vector<CoursePoint>& points) {
    double area = 0;
    int sign = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const CoursePoint& a = points[i];
        const CoursePoint& b = points[(i + 1) % points.size()];
        const CoursePoint& c = points[(i + 2) % points.size()];
        double turn = cross(a, b, c);
        // A nearly straight corner sets no sign, so a spare point along an edge does not spoil an
        // outline.
        if (std::fabs(turn) > 1e-9) {
            int s = turn > 0 ? 1 : -1;
            if (sign && s != sign) return false;
            sign = s;
        }
        area += a.x * b.y - b.x * a.y;
    }
    // The loop summed twice the signed area. Taking its size lets corners run either way round;
    // the triangle with turn 13.2 has 6.6 square metres.
    return std::fabs(area) / 2 > 1e-3;
}

}  // namespace

CourseShape shapeIn(const json& object, const char* key, const std::string& where) {
    const json& value = field(object, key, where);
    std::string at = where + "\"" + key + "\": ";
    if (!value.is_object()) refuse(at + "is not a shape");
    CourseShape s;
    // The first key found picks the type, and onlyKeys then refuses a mixture: a box that also has
    // "circle" fails on an unknown field.
    if (value.contains("box")) {
        onlyKeys(value, {"box", "offset"}, at);
        CoursePoint size = pointIn(value["box"], CourseFile::kMaxExtent, at);
        // pointIn accepts zero and negative numbers, so this test is what keeps both sizes
        // positive.
        if (size.x < 0.001 || size.y < 0.001) refuse(at + "a box is at least 0.001 m wide and high");
        s.type = CourseShape::Type::Box;
        s.width = size.x;
        s.height = size.y;
        s.offset = pointIn(field(value, "offset", at), CourseFile::kMaxExtent, at);
    } else if (value.contains("points")) {
        onlyKeys(value, {"points"}, at);
        s.type = CourseShape::Type::Outline;
        s.points = pointsIn(value, "points", 3, at);
        // Tighter than pointsIn, which lets up to kMaxParts points through.
        if (s.points.size() > 8) refuse(at + "an outline has at most 8 corners");
        if (!convexWithArea(s.points)) refuse(at + "the outline is not convex, or has no area");
    } else if (value.contains("circle")) {
        onlyKeys(value, {"circle"}, at);
        s.type = CourseShape::Type::Circle;
        s.radius = numberIn(value, "circle", 0.01, 50, at);
    } else {
        refuse(at + "is none of a \"box\", \"points\" or \"circle\"");
    }
    return s;
}

CoursePart partIn(const json& value, const std::string& where) {
    if (!value.is_object()) refuse(where + "a part is not an object");
    onlyKeys(value, {"name", "x", "y", "picture", "order"}, where);
    CoursePart p;
    // Read before the other fields so that their messages can name the part.
    p.name = nameIn(value, "name", where);
    std::string at = where + "part " + p.name + ": ";
    p.x = numberIn(value, "x", -CourseFile::kWorldLimit, CourseFile::kWorldLimit, at);
    p.y = numberIn(value, "y", -CourseFile::kWorldLimit, CourseFile::kWorldLimit, at);
    p.picture = nameIn(value, "picture", at);
    p.order = wholeIn(value, "order", -1000, 1000, at);
    return p;
}

}  // namespace course_fields
