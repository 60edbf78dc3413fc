/*
 * Translates a course's pieces into the JSON scene template that the engine instantiates. Each
 * piece starts as a named, placed object, and pieceObject passes it to the builder for its kind,
 * which adds behaviours, tags, layers and children. Scripts refer to other objects by path from
 * the root, so the names given here and the paths built here have to agree. The builders expect
 * pieces that meet the course reader's rules and dereference the fields their kind requires.
 */
#include "game/courses/CourseScene.h"

#include <string>

using nlohmann::json;

namespace {

json point(double x, double y) { return json::array({x, y}); }
json point(const CoursePoint& p) { return point(p.x, p.y); }

json object(const std::string& name, double x, double y) { return json{{"name", name}, {"position", point(x, y)}}; }

json picture(const std::string& sprite, int order) {
    return json{{"type", "SpriteRenderer"}, {"sprite", sprite}, {"sortingOrder", order}};
}

json partObject(const CoursePart& part) {
    json o = object(part.name, part.x, part.y);
    // The explicit json::array keeps a single behaviour inside a list; plain braces around one
    // value are ambiguous in nlohmann::json.
    o["behaviours"] = json::array({picture(part.picture, part.order)});
    return o;
}

json collider(const CourseShape& shape) {
    switch (shape.type) {
        case CourseShape::Type::Box:
            return json{
                {"type", "BoxCollider"}, {"size", point(shape.width, shape.height)}, {"offset", point(shape.offset)}};
        case CourseShape::Type::Outline: {
            // An outline has no separate offset: its points already say where it lies.
            json points = json::array();
            for (const CoursePoint& p : shape.points) points.push_back(point(p));
            return json{{"type", "PolygonCollider"}, {"points", points}};
        }
        case CourseShape::Type::Circle: return json{{"type", "CircleCollider"}, {"radius", shape.radius}};
    }
    return json{};
}

// The child trigger of a solid piece, called only when p.rest is set. The overload further down is
// a different thing: it turns a whole rest_area piece into a trigger.
json restArea(const CoursePiece& p) {
    json trigger = collider(*p.rest);
    trigger["isTrigger"] = true;
    if (p.mass) trigger["density"] = 0;  // the resting area of a loose piece weighs nothing
    return json{{"name", "rest"}, {"tag", "PLATFORM"}, {"layer", "AREAS"}, {"behaviours", json::array({trigger})}};
}

json body(const CoursePiece& p) {
    json solid = collider(*p.shape);
    solid["friction"] = p.friction;
    if (p.bounciness) solid["bounciness"] = *p.bounciness;
    return solid;
}

// Mass decides what the piece is: with it a rigidbody is added, without it the piece goes on the
// GROUND layer. The object is taken by value, filled in and returned.
json solidPiece(const CoursePiece& p, json o) {
    o["tag"] = "PLATFORM";
    json behaviours = json::array();
    if (p.mass) {
        json rigidbody{{"type", "Rigidbody"}, {"mass", *p.mass}};
        if (p.angularDrag) rigidbody["angularDrag"] = *p.angularDrag;
        behaviours.push_back(rigidbody);
    } else {
        o["layer"] = "GROUND";
    }
    behaviours.push_back(body(p));
    if (p.kind == "hanging_log") behaviours.push_back(json{{"type", "HingeJoint"}, {"anchor", point(p.anchor)}});
    json children = json::array();
    // A stretched picture goes on a child of its own, so the scale acts on the picture alone and
    // leaves the collider, the rope and the rest area at their true size.
    if (p.stretch) {
        json look = object("look", 0, 0);
        look["scale"] = point(*p.stretch);
        look["behaviours"] = json::array({picture(p.picture, p.order)});
        children.push_back(look);
    } else {
        behaviours.push_back(picture(p.picture, p.order));
    }
    o["behaviours"] = behaviours;
    if (p.rope) children.push_back(partObject(*p.rope));
    if (p.rest) children.push_back(restArea(p));
    // The key is left out altogether when there is no look, rope or rest child.
    if (!children.empty()) o["children"] = children;
    return o;
}

// Pieces with no collider, such as finish and scenery. With parts, each becomes a child and the
// piece's own picture is not used.
json drawnPiece(const CoursePiece& p, json o) {
    if (p.parts.empty()) {
        o["behaviours"] = json::array({picture(p.picture, p.order)});
        return o;
    }
    json children = json::array();
    for (const CoursePart& part : p.parts) children.push_back(partObject(part));
    o["children"] = children;
    return o;
}

json meteorField(const CoursePiece& p, json o) {
    json paths = json::array(), children = json::array();
    for (std::size_t i = 0; i < p.spawns.size(); ++i) {
        std::string name = "point" + std::to_string(i);
        // The same name goes into the path and onto the child, so the script can find its points:
        // the first spawn of a piece "rocks" is "Course/rocks/point0".
        paths.push_back(std::string(CourseScene::kRoot) + "/" + p.name + "/" + name);
        children.push_back(object(name, p.spawns[i].x, p.spawns[i].y));
    }
    o["behaviours"] = json::array({json{{"type", "MeteorScript"},
                                        {"pointSpawn", paths},
                                        {"meteo", "hazards/Meteor"},
                                        {"number", p.number},
                                        {"secondsDrop", p.secondsDrop}}});
    o["children"] = children;
    return o;
}

json arrowLauncher(const CoursePiece& p, json o) {
    // Pieces are direct children of the root, so the root and the target's name make the full
    // path. A target "crate" becomes "Course/crate".
    o["behaviours"] = json::array({json{{"type", "ArrowManager"},
                                        {"go_Arrow", "hazards/Arrow"},
                                        {"target", std::string(CourseScene::kRoot) + "/" + p.target}}});
    // The tower is dereferenced without a test because the reader requires one for this kind.
    o["children"] = json::array({partObject(*p.tower)});
    return o;
}

// The piece itself is the trigger here, sized by its width and height and tagged CheckEnd, with no
// picture.
json restArea(const CoursePiece& p, json o) {
    o["tag"] = "CheckEnd";
    o["layer"] = "AREAS";
    o["behaviours"] =
        json::array({json{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", point(p.width, p.height)}}});
    return o;
}

// The order of the tests matters. A tnt piece returns early with a ready template in place of
// behaviours; then anything with a shape counts as solid, whatever its kind. Kinds that match
// nothing fall through to drawnPiece.
json pieceObject(const CoursePiece& p) {
    json o = object(p.name, p.x, p.y);
    if (p.rotation != 0) o["rotation"] = p.rotation;
    if (p.kind == "tnt") {
        o["template"] = "hazards/TNTCrate";
        return o;
    }
    if (p.shape) return solidPiece(p, o);
    if (p.kind == "meteor_field") return meteorField(p, o);
    if (p.kind == "arrow_launcher") return arrowLauncher(p, o);
    if (p.kind == "rest_area") return restArea(p, o);
    return drawnPiece(p, o);
}

// The sky and its two trailing layers, placed where the launch view starts.
json backdrop(const std::string& theme) {
    // Builds one layer from the theme and the part's name, so each theme needs three pictures:
    // bg_THEME_sky, bg_THEME_far and bg_THEME_near. The orders -100, -90 and -80 stack them from
    // the sky forward, and noneY is set on the far and near layers but not on the sky.
    auto layer = [&](const char* name, const char* part, int order, bool noneY, int smoother) {
        json autoScale{{"type", "BackgroundAutoScale"}};
        if (noneY) autoScale["noneY"] = true;
        json o = object(name, 3.0, 4.5);
        o["behaviours"] = json::array({picture("bg_" + theme + "_" + part, order), autoScale,
                                       json{{"type", "bgAutomove"}, {"smoother", smoother}}});
        return o;
    };
    return json{{"name", "Background"},
                {"children", json::array({layer("Sky", "sky", -100, false, 40), layer("Far", "far", -90, true, 6),
                                          layer("Near", "near", -80, true, 3)})}};
}

}  // namespace

// The backdrop comes first, then the pieces in file order, then an empty "Center" object at the
// overview's position. MapConfigScript finds that object by its path, so its name and the path
// must change together.
json CourseScene::build(const CourseFile& course) {
    json children = json::array({backdrop(course.backdrop)});
    for (const CoursePiece& p : course.pieces) children.push_back(pieceObject(p));
    children.push_back(object("Center", course.view.x, course.view.y));
    json root{{"name", kRoot},
              {"children", children},
              {"behaviours", json::array({json{{"type", "MapConfigScript"},
                                               {"_Center", std::string(kRoot) + "/Center"},
                                               {"sizeCam", course.view.size}}})}};
    return json{{"root", root}};
}
