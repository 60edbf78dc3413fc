/*
 * Holds a course being edited, with its selection and undo history, and applies edits to it. An
 * edit first calls change(), which snapshots the course as it was, and only then alters it; the
 * other order would leave undo with the edited state. Adding, moving, sizing or deleting a piece
 * ends with keepViewOnPieces(), so the stored view follows. The selection is an index into the
 * pieces, so whatever shortens the list must recheck or clear it.
 */
#include "game/courses/CourseDraft.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "game/courses/CoursePieceMaker.h"

namespace {

double clampToWorld(double v) {
    double limit = CourseFile::kWorldLimit - CourseFile::kMaxExtent;
    return std::clamp(v, -limit, limit);
}

using Bounds = CourseDraft::Bounds;

// Which point x and y name depends on the piece. For a 4 by 2 piece at (10, 3), centred gives
// 8..12 by 2..4; a slope, anchored at its lower left corner, gives 10..14 by 3..5; the rest,
// standing on their base, give 8..12 by 3..5.
Bounds boundsOf(const CoursePiece& p) {
    CoursePoint size = CoursePieceMaker::sizeOf(p);
    bool centred = p.mass.has_value() || (p.shape && p.shape->type == CourseShape::Type::Circle) || p.kind == "tnt";
    if (p.kind == "launch_platform" || p.kind == "rest_area")
        return {p.x - size.x / 2, p.y - size.y / 2, p.x + size.x / 2, p.y + size.y / 2};
    if (p.kind == "slope") return {p.x, p.y, p.x + size.x, p.y + size.y};
    if (centred) return {p.x - size.x / 2, p.y - size.y / 2, p.x + size.x / 2, p.y + size.y / 2};
    return {p.x - size.x / 2, p.y, p.x + size.x / 2, p.y + size.y};
}

}  // namespace

CourseDraft::CourseDraft() {
    course_.name = "我的赛道";
    course_.backdrop = CourseFile::kBackdrops.front();
}

CourseDraft::CourseDraft(CourseFile course, bool readOnly) : course_(std::move(course)), readOnly_(readOnly) {
    course_.proof.reset();
}

void CourseDraft::change() {
    ++revision_;
    course_.proof.reset();  // a changed course has not been proved
    // While an edit is held, only its first change is stored, so a drag of 30 moves undoes in one
    // step. That first change has already cleared redo.
    if (holding_ && heldChanged_) return;
    heldChanged_ = holding_;
    undo_.push_back(course_);
    redo_.clear();
}

CourseDraft::Bounds CourseDraft::bounds(std::size_t index) const { return boundsOf(course_.pieces.at(index)); }

double CourseDraft::snapped(double v) const { return snap_ ? std::round(v / kGrid) * kGrid : v; }

// For arrow_launcher this gives Arrowlauncher0, then Arrowlauncher1; a number freed by a removal
// is used again.
std::string CourseDraft::freshName(const std::string& entry) const {
    std::string stem = entry;
    stem[0] = char(std::toupper(static_cast<unsigned char>(stem[0])));
    stem.erase(std::remove(stem.begin(), stem.end(), '_'), stem.end());
    for (int n = 0;; ++n) {
        std::string name = stem + std::to_string(n);
        if (std::none_of(course_.pieces.begin(), course_.pieces.end(),
                         [&](const CoursePiece& p) { return p.name == name; }))
            return name;
    }
}

std::size_t CourseDraft::place(const std::string& entry, double x, double y) {
    CoursePiece piece =
        CoursePieceMaker::make(entry, freshName(entry), clampToWorld(snapped(x)), clampToWorld(snapped(y)));
    if (piece.kind == "arrow_launcher") {
        auto finish = std::find_if(course_.pieces.begin(), course_.pieces.end(),
                                   [](const CoursePiece& p) { return p.kind == "finish"; });
        // With no finish placed yet, the launcher targets itself, so the name still belongs to a
        // piece.
        piece.target = finish != course_.pieces.end() ? finish->name : piece.name;
    }
    change();
    course_.pieces.push_back(piece);
    selected_ = course_.pieces.size() - 1;
    keepViewOnPieces();
    return *selected_;
}

void CourseDraft::select(std::optional<std::size_t> index) {
    selected_ = index && *index < course_.pieces.size() ? index : std::nullopt;
}

// The areas a round only reads (where figures rest, where meteors fall) lie over whole stretches
// of a course: the pointer picks a solid piece there first.
std::optional<std::size_t> CourseDraft::pieceAt(double x, double y) const {
    // Both passes run from the last piece back, so the later of two overlapping ones wins. The
    // margin of 0.25 makes thin pieces easier to hit.
    for (bool areas : {false, true})
        for (std::size_t i = course_.pieces.size(); i-- > 0;) {
            const CoursePiece& p = course_.pieces[i];
            if ((p.kind == "rest_area" || p.kind == "meteor_field") != areas) continue;
            Bounds b = boundsOf(p);
            if (x >= b.left - 0.25 && x <= b.right + 0.25 && y >= b.bottom - 0.25 && y <= b.top + 0.25) return i;
        }
    return std::nullopt;
}

void CourseDraft::moveTo(double x, double y) {
    if (!selected_) return;
    change();
    CoursePiece& p = course_.pieces[*selected_];
    p.x = clampToWorld(snapped(x));
    p.y = clampToWorld(snapped(y));
    keepViewOnPieces();
}

void CourseDraft::nudge(int dx, int dy) {
    if (!selected_) return;
    double step = snap_ ? kGrid : kFineStep;
    const CoursePiece& p = course_.pieces[*selected_];
    bool was = snap_;
    // Snapping would pull a piece that is off the grid onto it; switched off, the piece keeps its
    // offset and moves by whole steps, up to the clamp.
    snap_ = false;
    moveTo(p.x + dx * step, p.y + dy * step);
    snap_ = was;
}

void CourseDraft::rotate(double degrees) {
    if (!selected_) return;
    change();
    CoursePiece& p = course_.pieces[*selected_];
    // 350 plus 20 gives 10, while turning back by 90 from 0 stays at -90, as fmod keeps the sign.
    p.rotation = std::fmod(p.rotation + degrees, 360.0);
}

void CourseDraft::resize(double width, double height) {
    if (!selected_) return;
    change();
    // The floor of 0.1 comes after snapping, so a size that rounds to 0 is still raised to it.
    CoursePieceMaker::resize(course_.pieces[*selected_], std::max(snapped(width), 0.1), std::max(snapped(height), 0.1));
    keepViewOnPieces();
}

void CourseDraft::remove() {
    if (!selected_) return;
    change();
    course_.pieces.erase(course_.pieces.begin() + std::ptrdiff_t(*selected_));
    selected_.reset();
    keepViewOnPieces();
}

void CourseDraft::setName(const std::string& name) {
    // Leaving before change() keeps a no-op from adding an undo step and dropping the proof.
    if (name.empty() || name == course_.name) return;
    change();
    course_.name = name;
}

void CourseDraft::setBackdrop(const std::string& backdrop) {
    const auto& known = CourseFile::kBackdrops;
    if (backdrop == course_.backdrop || std::find(known.begin(), known.end(), backdrop) == known.end()) return;
    change();
    course_.backdrop = backdrop;
}

void CourseDraft::undo() {
    if (undo_.empty()) return;
    redo_.push_back(course_);
    course_ = undo_.back();
    undo_.pop_back();
    ++revision_;
    // The restored course may have fewer pieces; select() then clears an index beyond the end.
    select(selected_);
}

void CourseDraft::redo() {
    if (redo_.empty()) return;
    undo_.push_back(course_);
    course_ = redo_.back();
    redo_.pop_back();
    ++revision_;
    select(selected_);
}

// The overview of a round on the course frames every piece, as a shipped course's frames its own.
void CourseDraft::keepViewOnPieces() {
    if (course_.pieces.empty()) {
        course_.view = CourseView{};
        return;
    }
    double left = 1e9, right = -1e9, bottom = 1e9, top = -1e9;
    for (const CoursePiece& p : course_.pieces) {
        if (p.kind == "rest_area" || p.kind == "meteor_field") continue;
        Bounds b = boundsOf(p);
        left = std::min(left, b.left);
        right = std::max(right, b.right);
        bottom = std::min(bottom, b.bottom);
        top = std::max(top, b.top);
    }
    // With nothing but areas, left is still 1e9, and the view stays as it was.
    if (left > right) return;
    // Half the view's height, with 2 units spare on each side. Pieces spanning 100 by 20 give 104
    // / 2 / 1.78 = 29.25 for the width and 12 for the height, so 29.25 is taken.
    double size = std::clamp(std::max((right - left + 4) / 2 / (16.0 / 9.0), (top - bottom + 4) / 2), 8.0, 400.0);
    course_.view = CourseView{(left + right) / 2, bottom + 0.62 * size, size};
}
