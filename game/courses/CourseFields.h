#pragma once
// The strict readers of a course file's fields: each names where it was and what was wrong.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/courses/CourseFile.h"

namespace course_fields {

using nlohmann::json;

[[noreturn]] void refuse(const std::string& why);
void onlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& where);
const json& field(const json& object, const char* key, const std::string& where);
/// A non-empty name of letters, digits, '_', '-', spaces or any non-ASCII letters, at most 64 bytes.
std::string nameIn(const json& object, const char* key, const std::string& where);
int wholeIn(const json& object, const char* key, long long low, long long high, const std::string& where);
/// A finite number from `low` to `high`.
double numberIn(const json& object, const char* key, double low, double high, const std::string& where);
CoursePoint pointIn(const json& value, double limit, const std::string& where);
std::vector<CoursePoint> pointsIn(const json& object, const char* key, std::size_t fewest, const std::string& where);
CourseShape shapeIn(const json& object, const char* key, const std::string& where);
CoursePart partIn(const json& value, const std::string& where);

}  // namespace course_fields
