// The editor's model: pieces snap to the grid (or not), the arrow keys nudge, the pointer picks the
// topmost solid piece before an area, resizing keeps a piece's resting area (and its stretched
// picture) on it, undo and redo go back and forth without limit, and a saved course's file name can
// never leave the courses folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/courses/CourseDraft.h"
#include "game/courses/CoursePieceMaker.h"
#include "game/courses/CourseSaver.h"

namespace {

// A piece must be selected, since the empty optional is not checked before it is dereferenced. The
// reference points into the draft's list, so take it again after pieces are added or removed.
const CoursePiece& selected(const CourseDraft& d) { return d.course().pieces[*d.selected()]; }

TEST(CourseDraft, PiecesSnapToTheGridOnlyWhileItIsOnAndTheArrowKeysNudgeByItsStep) {
    CourseDraft d;
    // The grid step is 0.5, so 1.26 rounds up to 1.5 and 0.74 rounds down to 0.5. The new piece is
    // selected by being placed, which is why the calls below need no select().
    d.place("crate", 1.26, 0.74);
    EXPECT_DOUBLE_EQ(selected(d).x, 1.5);
    EXPECT_DOUBLE_EQ(selected(d).y, 0.5);
    d.nudge(1, -1);
    EXPECT_DOUBLE_EQ(selected(d).x, 2.0);
    EXPECT_DOUBLE_EQ(selected(d).y, 0.0);
    d.setSnap(false);
    // With the grid off the position is kept as given, and a nudge moves by the fine step instead
    // of 0.5.
    d.moveTo(1.26, 0.74);
    d.nudge(-1, 0);
    EXPECT_DOUBLE_EQ(selected(d).x, 1.26 - CourseDraft::kFineStep);
    EXPECT_DOUBLE_EQ(selected(d).y, 0.74);
    // Positions far outside are pulled back to the world's limits, so a drag cannot produce a
    // course that the loader refuses for its position.
    d.moveTo(1e9, -1e9);
    EXPECT_LE(selected(d).x, CourseFile::kWorldLimit);
    EXPECT_GE(selected(d).y, -CourseFile::kWorldLimit);
}

TEST(CourseDraft, ThePointerPicksTheTopmostPieceAndDeleteRemovesOnlyIt) {
    CourseDraft d;
    d.place("block", 0, 0);
    d.place("crate", 0, 1.5);
    d.place("rest_area", 0, 1.3);
    // The resting area was placed last and covers this point too, but the solid crate wins. At x =
    // 20 nothing solid is left, so the area is picked.
    EXPECT_EQ(d.pieceAt(0.2, 1.6), std::optional<std::size_t>(1));
    EXPECT_EQ(d.pieceAt(20, 1.6), std::optional<std::size_t>(2));
    EXPECT_EQ(d.pieceAt(2.5, 0.5), std::optional<std::size_t>(0));
    EXPECT_EQ(d.pieceAt(40, 40), std::nullopt);
    d.select(1);
    d.remove();
    ASSERT_EQ(d.course().pieces.size(), 2u);
    EXPECT_EQ(d.course().pieces[0].kind, "block");
    // Removing clears the selection, so index 1 does not quietly pass to the piece that moved into
    // its place.
    EXPECT_EQ(d.selected(), std::nullopt);
}

TEST(CourseDraft, ResizingKeepsTheRestingAreaOnThePiece) {
    CourseDraft d;
    d.place("block", 0, 0);
    d.resize(10, 3);
    const CoursePiece& block = selected(d);
    EXPECT_DOUBLE_EQ(block.shape->height, 3);
    EXPECT_DOUBLE_EQ(block.rest->width, 10);
    // The area's offset is its centre: the new height of 3 plus half the area's own height puts
    // its lower edge exactly on top of the block.
    EXPECT_DOUBLE_EQ(block.rest->offset.y, 3 + block.rest->height / 2);
    EXPECT_EQ(block.stretch, (CoursePoint{10, 3}));
    d.place("ramp", 10, 0);
    d.resize(6, 2);
    const CourseShape& rest = *selected(d).rest;
    // On a ramp the area follows the slope: its second point moves to the new top corner (6, 2)
    // and the third lies above it.
    EXPECT_EQ(rest.points[1], (CoursePoint{6, 2}));
    EXPECT_GT(rest.points[2].y, 2);
    d.place("bumper", 20, 4);
    d.resize(3, 1);
    // A bumper is round, so the radius is half of the 3 and the 1 has no say.
    EXPECT_DOUBLE_EQ(selected(d).shape->radius, 1.5);
}

TEST(CourseDraft, UndoAndRedoGoBackAndForthWithoutLimitAndANewChangeDropsTheRedos) {
    CourseDraft d;
    // states[i] is the course after i changes, so undoing change i must give states[i - 1], down
    // to the untouched draft at index 0.
    std::vector<CourseFile> states{d.course()};
    for (int i = 0; i < 300; ++i) {
        d.place(i % 2 ? "crate" : "tnt", i, 0.5);
        states.push_back(d.course());
    }
    for (int i = 300; i > 0; --i) {
        d.undo();
        ASSERT_EQ(d.course(), states[std::size_t(i - 1)]) << i;
    }
    EXPECT_FALSE(d.canUndo());
    for (int i = 0; i < 300; ++i) d.redo();
    EXPECT_EQ(d.course(), states.back());
    d.undo();
    d.setBackdrop("space");
    EXPECT_FALSE(d.canRedo());
    // An unknown backdrop is ignored and the one before it stays.
    d.setBackdrop("nowhere");
    EXPECT_EQ(d.course().backdrop, "space");
}

TEST(CourseSaver, AFileNameCanNeverLeaveTheCoursesFolder) {
    // Dots, slashes, colons, backslashes and spaces each become one underscore, so the six
    // characters "../../" turn into six underscores. Chinese characters are kept.
    const std::pair<const char*, const char*> cases[] = {
        {"My Yard", "My_Yard.course.json"}, {"../../etc/passwd", "______etc_passwd.course.json"},
        {"C:\\x", "C__x.course.json"},      {"峡谷", "峡谷.course.json"},
        {"", "course.course.json"},
    };
    for (const auto& [name, file] : cases) EXPECT_EQ(CourseSaver::fileName(name), file) << name;
    std::string longName;
    for (int i = 0; i < 40; ++i) longName += "峡";
    std::string cut = CourseSaver::fileName(longName);
    // Each of the 40 characters takes three bytes in UTF-8, 120 in all. The cut at 48 bytes leaves
    // 16 whole characters.
    EXPECT_EQ(cut, std::string(longName, 0, 48) + ".course.json");
}

}  // namespace
