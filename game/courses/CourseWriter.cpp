/*
 * Turns a course back into file text, as the counterpart of the reader: optional values that are
 * unset are left out, not written as null. The header fields are dumped as one object, which is
 * then reopened so that the pieces can follow one to a line. CourseSaver parses this text again as
 * its check, so a key written here that the reader does not allow for the kind makes the save
 * fail.
 */
#include "game/courses/CourseWriter.h"

#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

json point(const CoursePoint& p) { return json::array({p.x, p.y}); }

// These keys (box, points, circle) are the course file's own and differ from the collider fields
// CourseScene writes for the same shapes.
json shape(const CourseShape& s) {
    switch (s.type) {
        case CourseShape::Type::Box:
            return json{{"box", json::array({s.width, s.height})}, {"offset", point(s.offset)}};
        case CourseShape::Type::Outline: {
            json points = json::array();
            for (const CoursePoint& p : s.points) points.push_back(point(p));
            return json{{"points", points}};
        }
        case CourseShape::Type::Circle: return json{{"circle", s.radius}};
    }
    return json{};
}

json part(const CoursePart& p) {
    return json{{"name", p.name}, {"x", p.x}, {"y", p.y}, {"picture", p.picture}, {"order", p.order}};
}

// Writes either the parts or the picture, never both. A piece with neither gets no look keys at
// all, which kinds such as tnt need, since the reader refuses those keys on them.
void look(json& o, const CoursePiece& p) {
    if (!p.parts.empty()) {
        o["parts"] = json::array();
        for (const CoursePart& q : p.parts) o["parts"].push_back(part(q));
    } else if (!p.picture.empty()) {
        o["picture"] = p.picture;
        o["order"] = p.order;
        if (p.stretch) o["stretch"] = point(*p.stretch);
    }
}

json piece(const CoursePiece& p) {
    json o{{"kind", p.kind}, {"name", p.name}, {"x", p.x}, {"y", p.y}, {"rotation", p.rotation}};
    look(o, p);
    if (p.shape) {
        o["shape"] = shape(*p.shape);
        o["friction"] = p.friction;
    }
    // Optional values are written when set, whatever the kind. A mass left on a "block" would
    // therefore be written and then refused on reading.
    if (p.bounciness) o["bounciness"] = *p.bounciness;
    if (p.mass) o["mass"] = *p.mass;
    if (p.angularDrag) o["angularDrag"] = *p.angularDrag;
    if (p.rest) o["rest"] = shape(*p.rest);
    // The anchor has no unset state to test, so the kind decides.
    if (p.kind == "hanging_log") o["anchor"] = point(p.anchor);
    if (p.rope) o["rope"] = part(*p.rope);
    if (p.kind == "rest_area") o["size"] = json::array({p.width, p.height});
    if (p.kind == "meteor_field") {
        o["spawns"] = json::array();
        for (const CoursePoint& s : p.spawns) o["spawns"].push_back(point(s));
        o["number"] = p.number;
        o["secondsDrop"] = p.secondsDrop;
    }
    if (p.kind == "arrow_launcher") {
        o["target"] = p.target;
        o["tower"] = part(*p.tower);
    }
    return o;
}

}  // namespace

std::string CourseWriter::text(const CourseFile& course) {
    json doc{{"format", course.format}, {"name", course.name}};
    if (!course.author.empty()) doc["author"] = course.author;
    doc["map"] = course.map;
    doc["backdrop"] = course.backdrop;
    doc["view"] = json{{"x", course.view.x}, {"y", course.view.y}, {"size", course.view.size}};
    if (course.proof)
        doc["proof"] = json{{"end", course.proof->end}, {"total", course.proof->total}, {"state", course.proof->state}};
    std::string out = doc.dump();
    // A compact dump ends in exactly one '}', and the header is never empty, so the comma added
    // next is valid: {"a":1} becomes {"a":1,"pieces":[ and so on.
    out.pop_back();  // the closing brace: the pieces follow, one a line
    out += ",\"pieces\":[\n";
    // The last piece gets no comma, and a course without pieces still closes as an empty list.
    for (std::size_t i = 0; i < course.pieces.size(); ++i)
        out += "  " + piece(course.pieces[i]).dump() + (i + 1 < course.pieces.size() ? ",\n" : "\n");
    return out + "]}\n";
}
