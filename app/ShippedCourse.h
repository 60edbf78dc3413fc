#pragma once
// What --course FILE plays.
#include <string>

/// The map --course FILE plays: the shipped map the checked file names, when the file's pieces and
/// backdrop are that map's as shipped (a copy of content/courses/mapN.course.json, whatever its name
/// or author). Rounds are built from the shipped maps, so a course laid out otherwise is refused
/// rather than played as something it is not. Throws std::invalid_argument with the reason.
int shippedCourseMap(const std::string& file, const std::string& contentDir);
