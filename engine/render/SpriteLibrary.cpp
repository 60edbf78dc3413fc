#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/scene/Engine.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/LoadContext.h"

namespace cc {

namespace {

using nlohmann::json;

void onlyKeys(const json& j, LoadContext& ctx, const std::string& ptr, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
        if (ok) continue;
        std::string all;
        for (const char* k : allowed) all += (all.empty() ? "" : ", ") + std::string(k);
        ctx.fail(jsonPointerAppend(ptr, it.key()), "one of the keys [" + all + "]", it.value());
    }
}

const json& member(const json& j, const char* key, LoadContext& ctx, const std::string& ptr) {
    if (!j.contains(key)) ctx.fail(ptr, std::string("a \"") + key + "\" entry", j);
    return j[key];
}

Vec2 readPoint(const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) ctx.fail(ptr, "a point [x, y]", j);
    return {j[0].get<float>(), j[1].get<float>()};
}

float readPositive(const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_number() || j.get<float>() <= 0) ctx.fail(ptr, "a number above 0", j);
    return j.get<float>();
}

void readPolygon(SpriteShape& s, const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_array() || j.size() < 3) ctx.fail(ptr, "a polygon of at least 3 points", j);
    s.kind = ShapeKind::Polygon;
    for (size_t i = 0; i < j.size(); ++i) s.points.push_back(readPoint(j[i], ctx, jsonPointerAppend(ptr, std::to_string(i))));
    if (!isConvexPolygon(s.points)) ctx.fail(ptr, "a convex polygon with non-zero area", j);
    s.points = withoutRepeatedPoints(s.points);
    float area = 0;
    for (size_t i = 0; i < s.points.size(); ++i) area += Vec2::cross(s.points[i], s.points[(i + 1) % s.points.size()]);
    if (area < 0) std::reverse(s.points.begin(), s.points.end());
}

void readCircle(SpriteShape& s, const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_object()) ctx.fail(ptr, "a circle {\"center\": [x, y], \"radius\": r}", j);
    onlyKeys(j, ctx, ptr, {"center", "radius"});
    s.kind = ShapeKind::Circle;
    s.center = readPoint(member(j, "center", ctx, ptr), ctx, ptr + "/center");
    s.radius = readPositive(member(j, "radius", ctx, ptr), ctx, ptr + "/radius");
}

void readCapsule(SpriteShape& s, const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_object()) ctx.fail(ptr, "a capsule {\"a\": [x, y], \"b\": [x, y], \"radius\": r}", j);
    onlyKeys(j, ctx, ptr, {"a", "b", "radius"});
    s.kind = ShapeKind::Capsule;
    s.a = readPoint(member(j, "a", ctx, ptr), ctx, ptr + "/a");
    s.b = readPoint(member(j, "b", ctx, ptr), ctx, ptr + "/b");
    s.radius = readPositive(member(j, "radius", ctx, ptr), ctx, ptr + "/radius");
}

void readBox(SpriteShape& s, const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_object()) ctx.fail(ptr, "a box {\"center\": [x, y], \"size\": [w, h], \"radius\": r}", j);
    onlyKeys(j, ctx, ptr, {"center", "size", "radius"});
    s.kind = ShapeKind::Box;
    s.center = readPoint(member(j, "center", ctx, ptr), ctx, ptr + "/center");
    s.size = readPoint(member(j, "size", ctx, ptr), ctx, ptr + "/size");
    if (s.size.x <= 0 || s.size.y <= 0) ctx.fail(ptr + "/size", "a size with both sides above 0", j["size"]);
    if (j.contains("radius")) {
        const json& r = j["radius"];
        if (!r.is_number() || r.get<float>() < 0) ctx.fail(ptr + "/radius", "a corner radius of 0 or more", r);
        s.radius = r.get<float>();
    }
}

SpriteShape readShape(const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_object()) ctx.fail(ptr, "a shape object", j);
    onlyKeys(j, ctx, ptr, {"polygon", "circle", "capsule", "box", "color"});
    SpriteShape s;
    int kinds = 0;
    for (const char* k : {"polygon", "circle", "capsule", "box"}) kinds += j.contains(k) ? 1 : 0;
    if (kinds != 1) ctx.fail(ptr, "exactly one of \"polygon\", \"circle\", \"capsule\", \"box\"", j);
    if (j.contains("polygon")) readPolygon(s, j["polygon"], ctx, ptr + "/polygon");
    if (j.contains("circle")) readCircle(s, j["circle"], ctx, ptr + "/circle");
    if (j.contains("capsule")) readCapsule(s, j["capsule"], ctx, ptr + "/capsule");
    if (j.contains("box")) readBox(s, j["box"], ctx, ptr + "/box");
    const json& c = member(j, "color", ctx, ptr);
    if (!c.is_string() || !parseHexColor(c.get_ref<const std::string&>().c_str(), s.color))
        ctx.fail(ptr + "/color", "a colour \"#RRGGBB\" or \"#RRGGBBAA\"", c);
    return s;
}

std::unique_ptr<VectorSprite> readSprite(const std::string& name, const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_object()) ctx.fail(ptr, "a sprite {\"size\": [w, h], \"shapes\": [...]}", j);
    onlyKeys(j, ctx, ptr, {"size", "shapes"});
    auto sprite = std::make_unique<VectorSprite>();
    sprite->name = name;
    sprite->size = readPoint(member(j, "size", ctx, ptr), ctx, ptr + "/size");
    if (sprite->size.x <= 0 || sprite->size.y <= 0) ctx.fail(ptr + "/size", "a size with both sides above 0", j["size"]);
    const json& shapes = member(j, "shapes", ctx, ptr);
    if (!shapes.is_array() || shapes.empty()) ctx.fail(ptr + "/shapes", "a non-empty array of shapes", shapes);
    for (size_t i = 0; i < shapes.size(); ++i)
        sprite->shapes.push_back(readShape(shapes[i], ctx, ptr + "/shapes/" + std::to_string(i)));
    return sprite;
}

}  // namespace

SpriteLibrary& SpriteLibrary::of(Engine& engine) {
    SpriteLibrary& lib = engine.systemOrAdd<SpriteLibrary>();
    if (!lib.loaded_) {
        try {
            if (lib.ahead_.valid()) lib.addDirectory(lib.ahead_.get());
            else lib.loadDirectory(engine.contentDir() + "/sprites");
        } catch (...) {
            lib.sprites_.clear();
            lib.fileOf_.clear();
            throw;
        }
        lib.loaded_ = true;
    }
    return lib;
}

void SpriteLibrary::readAhead(Engine& engine) {
    SpriteLibrary& lib = engine.systemOrAdd<SpriteLibrary>();
    if (lib.loaded_ || lib.ahead_.valid()) return;
    lib.ahead_ = std::async(std::launch::async, [dir = engine.contentDir() + "/sprites"] { return readFiles(jsonFilesOf(dir)); });
}

void SpriteLibrary::loadDirectory(const std::string& dir) { addDirectory(readFiles(jsonFilesOf(dir))); }

void SpriteLibrary::loadFile(const std::string& path) { add(readFile(path)); }

void SpriteLibrary::loadText(const std::string& file, const std::string& text) { add(readText(file, text)); }

std::vector<std::string> SpriteLibrary::jsonFilesOf(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    if (!fs::is_directory(dir)) return files;
    for (auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<SpriteLibrary::FileRead> SpriteLibrary::readFiles(const std::vector<std::string>& paths) {
    // Reading a file is nearly all JSON parsing, which does not share anything between files.
    std::vector<FileRead> read(paths.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < paths.size();) read[i] = readFile(paths[i]);
    };
    size_t helpers = std::min<size_t>({paths.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    std::vector<std::thread> threads;
    for (size_t i = 1; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return read;
}

SpriteLibrary::FileRead SpriteLibrary::readFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        FileRead unreadable{path, {}, {}, {}};
        unreadable.fault = std::make_exception_ptr(
            LoadError(path + ": /: expected a readable sprite file, got nothing (missing or unreadable)"));
        return unreadable;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return readText(path, ss.str());
}

SpriteLibrary::FileRead SpriteLibrary::readText(const std::string& file, const std::string& text) {
    FileRead read{file, {}, {}, {}};
    try {
        LoadContext ctx(file);
        JsonDocument parsed = readJsonDocument(text);
        if (!parsed.value) throw LoadError(file + ": " + parsed.where());
        const json& doc = *parsed.value;
        if (!doc.is_object()) ctx.fail("", "an object {\"sprites\": {...}}", doc);
        onlyTopLevelKey(doc, ctx, "sprites");
        const json& sprites = member(doc, "sprites", ctx, "");
        if (!sprites.is_object()) ctx.fail("/sprites", "an object of named sprites", sprites);
        for (auto it = sprites.begin(); it != sprites.end(); ++it) {
            read.faultySprite = it.key();
            read.sprites.emplace_back(it.key(), readSprite(it.key(), it.value(), ctx, jsonPointerAppend("/sprites", it.key())));
        }
        read.faultySprite.clear();
    } catch (...) {
        read.fault = std::current_exception();
    }
    return read;
}

void SpriteLibrary::add(FileRead&& read) {
    LoadContext ctx(read.file);
    auto refuseTaken = [&](const std::string& name) {
        auto known = fileOf_.find(name);
        if (known != fileOf_.end())
            ctx.fail(jsonPointerAppend("/sprites", name),
                     "a sprite name not used already, but " + known->second + " has \"" + name + "\"");
    };
    for (auto& [name, sprite] : read.sprites) refuseTaken(name);
    if (read.fault) {
        if (!read.faultySprite.empty()) refuseTaken(read.faultySprite);  // the name is checked before the sprite
        std::rethrow_exception(read.fault);
    }
    for (auto& [name, sprite] : read.sprites) {
        fileOf_[name] = read.file;
        sprites_[name] = std::move(sprite);
    }
}

void SpriteLibrary::addDirectory(std::vector<FileRead>&& files) {
    for (FileRead& f : files) add(std::move(f));
}

const VectorSprite* SpriteLibrary::find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

const VectorSprite& SpriteLibrary::adopt(std::unique_ptr<VectorSprite> sprite) {
    auto [it, added] = sprites_.try_emplace(sprite->name, std::move(sprite));
    return *it->second;
}

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, s] : sprites_) out.push_back(n);
    return out;
}

}  // namespace cc
