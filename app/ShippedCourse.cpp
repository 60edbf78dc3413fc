/*
 * Decides which map a --course file plays by loading the shipped course of the map number it names
 * and accepting it only if the two layouts match.
 */
#include "app/ShippedCourse.h"

#include <filesystem>
#include <stdexcept>

#include "engine/platform/ContentDir.h"
#include "game/courses/CourseFile.h"

namespace {

// Map 3 gives courses/map3.course.json. A content folder that cannot be found is rethrown as
// invalid_argument, the one type shippedCourseMap promises its callers.
std::filesystem::path shippedCourseFile(int map, const std::string& contentDir) {
    try {
        return cc::findContentDir(contentDir) / "courses" / ("map" + std::to_string(map) + ".course.json");
    } catch (const std::runtime_error& e) {
        throw std::invalid_argument(std::string("--course: ") + e.what());
    }
}

}  // namespace

int shippedCourseMap(const std::string& file, const std::string& contentDir) {
    CourseFile course = CourseFile::load(file);
    std::filesystem::path shipped = shippedCourseFile(course.map, contentDir);
    std::string map = "map " + std::to_string(course.map);
    // Tested before loading, so an unknown map number gets its own message instead of a file
    // error.
    if (!std::filesystem::exists(shipped))
        throw std::invalid_argument("--course: " + file + ": " + map + " is not a map of this build");
    CourseFile original = CourseFile::load(shipped.string());
    if (course.pieces != original.pieces || course.backdrop != original.backdrop)
        throw std::invalid_argument("--course: " + file + ": its pieces or backdrop differ from " + map +
                                    "'s, and this build plays only the shipped maps' layouts");
    return course.map;
}
