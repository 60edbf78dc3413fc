#include "game/courses/CourseFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

const std::vector<std::string> CourseFile::kKinds = {
    "launch_platform", "finish", "rest_area", "block", "slope", "loose", "bumper",
    "hanging_log", "meteor_field", "arrow_launcher", "scenery"};

namespace {

[[noreturn]] void refuse(const std::string& why) { throw std::invalid_argument("course file: " + why); }

void onlyKeys(const json& object, std::initializer_list<const char*> keys, const std::string& where) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::find_if(keys.begin(), keys.end(), [&](const char* k) { return key == k; }) == keys.end())
            refuse(where + "unknown field \"" + key + "\"");
    }
}

const json& field(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) refuse(where + "no \"" + key + "\"");
    return *it;
}

std::string nameIn(const json& object, const char* key, const std::string& where) {
    const json& value = field(object, key, where);
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        refuse(where + "\"" + key + "\" is not a name");
    return value.get<std::string>();
}

int whole(const json& object, const char* key, const std::string& where) {
    const json& value = field(object, key, where);
    if (!value.is_number_integer() || value.get<long long>() < 0 || value.get<long long>() > 1000000)
        refuse(where + "\"" + key + "\" is not a whole number from 0 to 1000000");
    return value.get<int>();
}

double inWorld(const json& object, const char* key, const std::string& where) {
    const json& value = field(object, key, where);
    if (!value.is_number()) refuse(where + "\"" + key + "\" is not a number");
    double v = value.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > CourseFile::kWorldLimit)
        refuse(where + "\"" + key + "\" is outside the world's limits (" +
               std::to_string(int(CourseFile::kWorldLimit)) + " m either way)");
    return v;
}

std::string pieceLabel(std::size_t index, const json& piece) {
    auto name = piece.is_object() ? piece.find("name") : piece.end();
    std::string label = "piece " + std::to_string(index);
    if (piece.is_object() && name != piece.end() && name->is_string()) label += " (" + name->get<std::string>() + ")";
    return label + ": ";
}

CoursePiece readPiece(std::size_t index, const json& value) {
    std::string where = pieceLabel(index, value);
    if (!value.is_object()) refuse(where + "is not an object");
    onlyKeys(value, {"kind", "name", "x", "y", "rotation"}, where);
    CoursePiece p;
    p.kind = nameIn(value, "kind", where);
    if (std::find(CourseFile::kKinds.begin(), CourseFile::kKinds.end(), p.kind) == CourseFile::kKinds.end())
        refuse(where + "unknown kind \"" + p.kind + "\"");
    p.name = nameIn(value, "name", where);
    p.x = inWorld(value, "x", where);
    p.y = inWorld(value, "y", where);
    p.rotation = inWorld(value, "rotation", where);
    return p;
}

// Parses with the file's nesting and piece count bounded while it is read, so a hostile file is
// refused before it is built.
json parseBounded(const std::string& text) {
    std::size_t pieces = 0;
    auto bound = [&](int depth, json::parse_event_t event, json&) {
        if (depth > CourseFile::kMaxDepth) refuse("nested deeper than " + std::to_string(CourseFile::kMaxDepth) + " levels");
        if (event == json::parse_event_t::object_start && depth == 2 && ++pieces > CourseFile::kMaxPieces)
            refuse("more than " + std::to_string(CourseFile::kMaxPieces) + " pieces");
        return true;
    };
    try {
        return json::parse(text, bound);
    } catch (const json::exception& e) {
        refuse(std::string("not JSON (") + e.what() + ")");
    }
}

void needsOne(const std::vector<CoursePiece>& pieces, const char* kind, const char* what) {
    if (std::none_of(pieces.begin(), pieces.end(), [&](const CoursePiece& p) { return p.kind == kind; }))
        refuse(std::string("no ") + what + " (a piece of kind \"" + kind + "\")");
}

}  // namespace

CourseFile CourseFile::parse(const std::string& text) {
    if (text.size() > kMaxBytes)
        refuse("longer than " + std::to_string(kMaxBytes) + " bytes");
    json doc = parseBounded(text);
    if (!doc.is_object()) refuse("not an object");
    onlyKeys(doc, {"generator", "format", "name", "author", "map", "backdrop", "pieces"}, "");
    CourseFile c;
    c.format = whole(doc, "format", "");
    if (c.format > kFormat)
        refuse("format " + std::to_string(c.format) + " is newer than this game reads (" + std::to_string(kFormat) + ")");
    if (c.format < 1) refuse("format 0 does not exist");
    c.name = nameIn(doc, "name", "");
    if (doc.contains("author")) c.author = nameIn(doc, "author", "");
    c.map = whole(doc, "map", "");
    c.backdrop = nameIn(doc, "backdrop", "");
    const json& pieces = field(doc, "pieces", "");
    if (!pieces.is_array()) refuse("\"pieces\" is not a list");
    for (std::size_t i = 0; i < pieces.size(); ++i) c.pieces.push_back(readPiece(i, pieces[i]));
    needsOne(c.pieces, "launch_platform", "launch platform");
    needsOne(c.pieces, "finish", "finish");
    return c;
}

CourseFile CourseFile::load(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    if (error) refuse(path + ": cannot be read (" + error.message() + ")");
    if (size > kMaxBytes) refuse(path + ": " + std::to_string(size) + " bytes, longer than " + std::to_string(kMaxBytes));
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        return parse(text);
    } catch (const std::invalid_argument& e) {
        throw std::invalid_argument(path + ": " + e.what());
    }
}
