// The list of the player's own courses: every course file in the folder is checked as it is
// listed, a refused one keeps the piece and the reason, files that are not course files (a save
// being written, a proof in progress) stay out, and each course keeps its scores in a slot of its
// own, apart from the shipped maps'.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/editor/SavedCourses.h"
#include "support/SettingsTestSupport.h"

namespace {

std::string shipped(int map) {
    std::ifstream in(std::string(CRASHCOURSE_CONTENT_DIR) + "/courses/map" + std::to_string(map) + ".course.json");
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SavedCourses, ListsEveryCourseFileCheckedWithTheReasonForARefusedOne) {
    cc::test::ScratchDir dir;
    std::ofstream(dir.path() / "b_friend.course.json") << shipped(7);
    std::ofstream(dir.path() / "a_broken.course.json")
        << R"({"format":2,"name":"X","map":0,"backdrop":"meadow",)"
           R"("view":{"x":0,"y":0,"size":9},"pieces":[{"kind":"spring"}]})";
    std::ofstream(dir.path() / "c.course.json.partial") << shipped(7);
    std::ofstream(dir.path() / ".c.course.json.proving") << shipped(7);
    std::ofstream(dir.path() / "notes.txt") << "hello";
    std::vector<SavedCourse> listed = SavedCourses::list(dir.path());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].path.filename(), "a_broken.course.json");
    EXPECT_FALSE(listed[0].course.has_value());
    EXPECT_EQ(listed[0].refusal, "piece 0: unknown kind \"spring\"");
    ASSERT_TRUE(listed[1].course.has_value());
    EXPECT_EQ(listed[1].course->name, "箱子坑");
    EXPECT_TRUE(SavedCourses::list(dir.path() / "missing").empty());
}

TEST(SavedCourses, EachCourseKeepsItsScoresInASlotOfItsOwnApartFromTheMaps) {
    int a = SavedCourses::scoreSlot("courses/My_Yard.course.json");
    EXPECT_EQ(a, SavedCourses::scoreSlot("elsewhere/My_Yard.course.json"));
    EXPECT_NE(a, SavedCourses::scoreSlot("courses/My_Yard2.course.json"));
    EXPECT_GE(a, 1000);
}

}  // namespace
