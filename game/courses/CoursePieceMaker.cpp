/*
 * Builds a new course piece from a palette entry and later changes its size. make fills in the
 * name and place, lets makeOf set the kind, numbers and shape, and then fits the editor's own
 * pictures to that shape. resize limits the size asked for and rebuilds the geometry with the same
 * helpers, so solid, resting area and picture stay in step. sizeOf reads the size back out of the
 * geometry, and both paths use it to set the stretch.
 */
#include "game/courses/CoursePieceMaker.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

// Entries are not kinds: wall, step and trampoline all make a "block", and crate and beam a
// "loose". An entry added here needs a branch in makeOf, or make throws.
const std::vector<std::string> CoursePieceMaker::kPalette = {
    "block",  "wall",       "step", "slope",        "ramp",           "crate",           "beam",      "hanging_log",
    "bumper", "trampoline", "tnt",  "meteor_field", "arrow_launcher", "launch_platform", "rest_area", "finish"};

namespace {

constexpr double kRestDepth = 0.6;  // how high a resting area reaches over its surface

// oy is the height of the box's centre above the piece's place, not of its lower edge.
CourseShape box(double w, double h, double oy) {
    CourseShape s;
    s.type = CourseShape::Type::Box;
    s.width = w;
    s.height = h;
    s.offset = {0, oy};
    return s;
}

// A ground piece standing on its foot: its box rises from y = 0, its resting area on top.
void standingBox(CoursePiece& p, double w, double h) {
    // For the 6 by 1 block the solid is centred at 0.5 and spans 0 to 1; the resting area is
    // centred at 1.3 and spans 1 to 1.6.
    p.shape = box(w, h, h / 2);
    p.rest = box(w, kRestDepth, h + kRestDepth / 2);
}

// A ramp rising to the right from its foot, resting along its top edge.
void wedge(CoursePiece& p, double w, double h) {
    CourseShape s;
    s.type = CourseShape::Type::Outline;
    // sizeOf reads the width from the second corner and the height from the third, so this order
    // must stay.
    s.points = {{0, 0}, {w, 0}, {w, h}};
    p.shape = s;
    double length = std::hypot(w, h);
    // The slope's unit normal, pointing up and left, times kRestDepth. For 6 by 2.2 the length is
    // about 6.39 and the offset about (-0.21, 0.56), which makes the resting area a band of even
    // depth along the slope.
    double nx = -h / length * kRestDepth, ny = w / length * kRestDepth;
    CourseShape rest;
    rest.type = CourseShape::Type::Outline;
    rest.points = {{0, 0}, {w, h}, {w + nx, h + ny}, {nx, ny}};
    p.rest = rest;
}

// A loose piece: its box centred on its place, its resting area a little larger all round.
void looseBox(CoursePiece& p, double w, double h) {
    p.shape = box(w, h, 0);
    // Adds kRestDepth in total, so 0.3 m a side: a 1 by 1 crate gets a 1.6 by 1.6 area.
    p.rest = box(w + kRestDepth, h + kRestDepth, 0);
}

void meteorSpawns(CoursePiece& p, double width) {
    p.spawns.clear();
    // Eight points make seven gaps, so dividing by 7 puts the first at 0 and the last at the full
    // width. A width of 38 spaces them about 5.43 m apart.
    for (int i = 0; i < 8; ++i) p.spawns.push_back({width * i / 7.0, 24.0});
}

void solid(CoursePiece& p, const char* kind, const char* picture, int order, double friction) {
    p.kind = kind;
    p.picture = picture;
    p.order = order;
    p.friction = friction;
}

// A piece drawn by one of the editor's pictures of a metre square, stretched to its size.
void fitted(CoursePiece& p) { p.stretch = CoursePieceMaker::sizeOf(p); }

void makeOf(CoursePiece& p, const std::string& entry) {
    if (entry == "block" || entry == "wall" || entry == "step") {
        solid(p, "block", entry == "wall" ? "editor_wall" : "editor_ground", 2, 0.6);
        double w = entry == "wall" ? 1.0 : entry == "step" ? 1.5 : 6.0;
        double h = entry == "wall" ? 4.0 : entry == "step" ? 0.5 : 1.0;
        standingBox(p, w, h);
    } else if (entry == "trampoline") {
        solid(p, "block", "editor_trampoline", 2, 0.3);
        p.bounciness = 0.85;
        standingBox(p, 3.6, 0.25);
    } else if (entry == "launch_platform") {
        solid(p, "launch_platform", "course_deck", 2, 0.6);
        // Unlike a block, the deck hangs below its place: centred at -0.75 and 1.5 high, it spans
        // -1.5 to 0, so its top is at the piece's y.
        p.shape = box(5.5, 1.5, -0.75);
        p.rest = box(5.5, 1.6, 0.8);
    } else if (entry == "slope" || entry == "ramp") {
        solid(p, "slope", entry == "ramp" ? "editor_ramp" : "editor_slope", 1, 0.6);
        wedge(p, entry == "ramp" ? 12.0 : 6.0, entry == "ramp" ? 3.2 : 2.2);
    } else if (entry == "crate" || entry == "beam") {
        solid(p, "loose", entry == "crate" ? "editor_crate" : "editor_beam", 10, entry == "crate" ? 0.7 : 0.6);
        p.mass = entry == "crate" ? 6 : 10;
        looseBox(p, entry == "crate" ? 1.0 : 4.0, entry == "crate" ? 1.0 : 0.45);
    } else if (entry == "hanging_log") {
        solid(p, "hanging_log", "editor_beam", 10, 0.6);
        p.mass = 25;
        p.angularDrag = 0.3;
        p.shape = box(0.7, 3.6, 0);
        p.anchor = {0, 4.0};
        // 1.8 is half the log's 3.6 m height, which puts the rope's place at the log's top edge.
        p.rope = CoursePart{"rope", 0, 1.8, "course_rope", 9};
    } else if (entry == "bumper") {
        solid(p, "bumper", "editor_bumper", 3, 0.2);
        p.bounciness = 0.9;
        CourseShape s;
        s.type = CourseShape::Type::Circle;
        s.radius = 0.7;
        p.shape = s;
    } else if (entry == "tnt") {
        p.kind = "tnt";
    } else if (entry == "meteor_field") {
        p.kind = "meteor_field";
        meteorSpawns(p, 38);
        p.number = 10;
        p.secondsDrop = 0.6;
    } else if (entry == "arrow_launcher") {
        p.kind = "arrow_launcher";
        // The target stays empty here. checkNames wants the name of a piece in the course, so it
        // has to be set after make.
        p.tower = CoursePart{"tower", 0, 0, "hazard_launcher", -2};
    } else if (entry == "rest_area") {
        p.kind = "rest_area";
        p.width = 60;
        p.height = 2.6;
    } else if (entry == "finish") {
        p.kind = "finish";
        p.picture = "course_flag";
        p.order = -35;
    } else {
        throw std::invalid_argument("the palette has no \"" + entry + "\"");
    }
}

// NaN and both infinities become low, since std::clamp would pass NaN straight through.
double within(double v, double low, double high) { return std::clamp(std::isfinite(v) ? v : low, low, high); }

}  // namespace

CoursePiece CoursePieceMaker::make(const std::string& entry, const std::string& name, double x, double y) {
    CoursePiece p;
    p.name = name;
    p.x = x;
    p.y = y;
    makeOf(p, entry);
    // Must follow makeOf, because the stretch is taken from the shape. Other pictures, such as the
    // deck and the flag, get no stretch.
    if (p.picture.rfind("editor_", 0) == 0) fitted(p);
    return p;
}

CoursePoint CoursePieceMaker::sizeOf(const CoursePiece& p) {
    if (p.kind == "rest_area") return {p.width, p.height};
    // The width is the distance from first to last spawn, so it relies on their left to right
    // order.
    if (p.kind == "meteor_field") return {p.spawns.empty() ? 0 : p.spawns.back().x - p.spawns.front().x, 24};
    if (!p.shape) return {1, 1};
    if (p.shape->type == CourseShape::Type::Circle) return {p.shape->radius * 2, p.shape->radius * 2};
    if (p.shape->type == CourseShape::Type::Outline) return {p.shape->points[1].x, p.shape->points[2].y};
    return {p.shape->width, p.shape->height};
}

void CoursePieceMaker::resize(CoursePiece& p, double width, double height) {
    // Half of kMaxExtent, 250 m, leaves room for the resting areas, which reach past the solid.
    double w = within(width, 0.1, CourseFile::kMaxExtent / 2), h = within(height, 0.1, CourseFile::kMaxExtent / 2);
    if (p.kind == "rest_area") {
        p.width = w;
        p.height = h;
    } else if (p.kind == "meteor_field") {
        meteorSpawns(p, w);
    } else if (!p.shape || p.kind == "launch_platform") {
        return;  // a drawn piece, TNT and the launch deck keep the size they have
    } else if (p.shape->type == CourseShape::Type::Circle) {
        // Only the width counts for a circle. The cap matches the largest radius shapeIn reads: a
        // width of 120 gives 60, cut to 50.
        p.shape->radius = std::min(w / 2, 50.0);
    } else if (p.kind == "slope") {
        wedge(p, w, h);
    } else if (p.mass) {
        // The log has a mass but no resting area, so it must not go through looseBox, which would
        // give it one.
        if (p.kind == "hanging_log")
            p.shape = box(w, h, 0);
        else
            looseBox(p, w, h);
    } else {
        standingBox(p, w, h);
    }
    // Uses the size reached, not the one asked for, so the picture still fits after a limit has
    // cut it.
    if (p.stretch) p.stretch = sizeOf(p);
}
