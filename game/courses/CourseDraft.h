#pragma once
// The course being edited: its pieces placed, moved, turned, resized and removed, the grid they
// snap to, and every change undone and redone without limit. Knows nothing of the screen.
#include <optional>
#include <string>
#include <vector>

#include "game/courses/CourseFile.h"

class CourseDraft {
public:
    /// The box (in world metres) a piece covers.
    struct Bounds {
        double left, bottom, right, top;
    };

    static constexpr double kGrid = 0.5;       // metres between grid lines
    static constexpr double kFineStep = 0.05;  // a nudge with the grid off
    static constexpr double kTurnStep = 15;    // degrees a turn takes

    /// A new course: no pieces, the first backdrop.
    CourseDraft();
    /// Editing `course`; a shipped course is opened read-only (it can only be saved as a copy).
    explicit CourseDraft(CourseFile course, bool readOnly = false);

    const CourseFile& course() const { return course_; }
    bool readOnly() const { return readOnly_; }
    /// The selected piece's index, if one is selected.
    std::optional<std::size_t> selected() const { return selected_; }
    bool snapping() const { return snap_; }
    /// Counts every change, undo and redo: what shows the course redraws when it moves on.
    int revision() const { return revision_; }
    Bounds bounds(std::size_t index) const;

    /// While held (a drag of the pointer), the changes made count as one for undo.
    void holdChange() { holding_ = true; }
    void releaseChange() { holding_ = heldChanged_ = false; }

    /// Places a new piece of palette entry `entry` at (x, y) (snapped) and selects it. Returns its index.
    std::size_t place(const std::string& entry, double x, double y);
    void select(std::optional<std::size_t> index);
    /// The topmost piece whose box holds (x, y), a solid one before an area, if any.
    std::optional<std::size_t> pieceAt(double x, double y) const;
    /// Moves the selected piece to (x, y), snapped when the grid is on.
    void moveTo(double x, double y);
    /// Moves the selected piece by steps (the arrow keys): a grid line, or a fine step with the grid off.
    void nudge(int dx, int dy);
    /// Turns the selected piece by `degrees` (kept within a turn either way).
    void rotate(double degrees);
    /// Makes the selected piece `width` by `height` (snapped).
    void resize(double width, double height);
    /// Removes the selected piece (the Delete key).
    void remove();
    void setSnap(bool on) { snap_ = on; }
    void setName(const std::string& name);
    /// One of CourseFile::kBackdrops; another is ignored.
    void setBackdrop(const std::string& backdrop);

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    void undo();
    void redo();

private:
    void change();  // keeps the course as it was, before a change, for undo
    double snapped(double v) const;
    std::string freshName(const std::string& entry) const;
    void keepViewOnPieces();

    CourseFile course_;
    bool readOnly_ = false;
    bool snap_ = true;
    std::optional<std::size_t> selected_;
    std::vector<CourseFile> undo_, redo_;
    int revision_ = 0;
    bool holding_ = false, heldChanged_ = false;
};
