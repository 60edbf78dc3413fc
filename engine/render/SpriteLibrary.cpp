/*
 * Loads vector sprites from JSON files and hands them out by name, putting off the parsing of a
 * file until one of its sprites is needed. `of` and `checkAll` fill the library once, noting names
 * as unread where they can; `find` then reads a sprite's file, while `reference` returns a
 * placeholder that is filled at the same address later. Each parse gives a FileRead that carries
 * sprites or a fault, and `add` checks it against the names already taken before storing it.
 * Helper threads only produce FileReads; the library's maps are changed by the thread that calls
 * it.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/render/SpriteIndex.h"
#include "engine/scene/Engine.h"
#include "engine/scene/JsonDocument.h"
#include "engine/scene/LoadContext.h"

namespace cc {

namespace {

using nlohmann::json;

// The callers check for an object first, because key() on an array's iterator throws. The list of
// allowed keys is put together only for a failure, and ctx.fail does not return.
void onlyKeys(const json& j, LoadContext& ctx, const std::string& ptr, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* k) { return it.key() == k; });
        if (ok) continue;
        std::string all;
        for (const char* k : allowed) all += (all.empty() ? "" : ", ") + std::string(k);
        ctx.fail(jsonPointerAppend(ptr, it.key()), "one of the keys [" + all + "]", it.value());
    }
}

// operator[] on a const json must not be given a missing key, hence the test before it. The
// reference points into `j` and lasts only as long as the document.
const json& member(const json& j, const char* key, LoadContext& ctx, const std::string& ptr) {
    if (!j.contains(key)) ctx.fail(ptr, std::string("a \"") + key + "\" entry", j);
    return j[key];
}

bool isPoint(const json& j) { return j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number(); }

Vec2 readPoint(const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!isPoint(j)) ctx.fail(ptr, "a point [x, y]", j);
    return {j[0].get<float>(), j[1].get<float>()};
}

float readPositive(const json& j, LoadContext& ctx, const std::string& ptr) {
    // Compared as a float, so a number too small for one, which turns into 0, is refused as well.
    if (!j.is_number() || j.get<float>() <= 0) ctx.fail(ptr, "a number above 0", j);
    return j.get<float>();
}

void readPolygon(SpriteShape& s, const json& j, LoadContext& ctx, const std::string& ptr) {
    if (!j.is_array() || j.size() < 3) ctx.fail(ptr, "a polygon of at least 3 points", j);
    s.kind = ShapeKind::Polygon;
    s.points.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const json& p = j[i];  // its pointer is only written out for a failure: polygons have many points
        if (!isPoint(p)) ctx.fail(jsonPointerAppend(ptr, std::to_string(i)), "a point [x, y]", p);
        s.points.push_back({p[0].get<float>(), p[1].get<float>()});
    }
    if (!isConvexPolygon(s.points)) ctx.fail(ptr, "a convex polygon with non-zero area", j);
    // Repeated points are dropped only after the convexity check has passed.
    s.points = withoutRepeatedPoints(s.points);
    float area = 0;
    // The sum is twice the signed area, and its sign tells the winding. With cross as x1*y2 -
    // y1*x2, the corners (0,0), (0,1), (1,0) give -1 and are reversed, so stored polygons all wind
    // the same way.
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
    // The radius is the one optional key of a box; without it the shape keeps its default radius.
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
    // An object with both "circle" and "box" counts 2 and one with only a color counts 0; both
    // fail. After this exactly one of the four readers below runs.
    if (kinds != 1) ctx.fail(ptr, "exactly one of \"polygon\", \"circle\", \"capsule\", \"box\"", j);
    if (j.contains("polygon")) readPolygon(s, j["polygon"], ctx, ptr + "/polygon");
    if (j.contains("circle")) readCircle(s, j["circle"], ctx, ptr + "/circle");
    if (j.contains("capsule")) readCapsule(s, j["capsule"], ctx, ptr + "/capsule");
    if (j.contains("box")) readBox(s, j["box"], ctx, ptr + "/box");
    const json& c = member(j, "color", ctx, ptr);
    // parseHexColor also writes the result into s.color, so this test is the step that sets the
    // color.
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

/// Reads over JSON text without building anything: enough to find the names in a sprite file.
class Skimmer {
public:
    // Holds only a view, so the text must outlive the skimmer and any string taken from it.
    explicit Skimmer(std::string_view text) : text_(text) {}

    // Moves on only when the character matches. After a failed take the caller can still test for
    // another character at the same place; only white space has been passed.
    bool take(char c) {
        if (!next(c)) return false;
        ++at_;
        return true;
    }
    bool next(char c) {
        // find_first_not_of gives npos when just white space is left, and min turns that into the
        // end of the text.
        at_ = std::min(text_.find_first_not_of(" \t\r\n", at_), text_.size());
        return at_ < text_.size() && text_[at_] == c;
    }
    bool atEnd() {
        at_ = std::min(text_.find_first_not_of(" \t\r\n", at_), text_.size());
        return at_ == text_.size();
    }
    /// A string with no escapes in it (names never need them).
    bool plainString(std::string_view& out) {
        if (!take('"')) return false;
        size_t end = text_.find_first_of("\"\\", at_);
        // A backslash met before the closing quote ends the skim, and the file then goes to the
        // full reading, which can decode escapes.
        if (end == std::string_view::npos || text_[end] != '"') return false;
        out = text_.substr(at_, end - at_);
        at_ = end + 1;
        return true;
    }
    /// Skips a value of any kind, brackets balanced; what the scalars hold is not looked at.
    bool skipValue() {
        if (atEnd()) return false;
        if (text_[at_] != '{' && text_[at_] != '[') return skipScalar();
        // A stack of the closing brackets still owed. In {"a":[1,2]} it grows to "}" and then
        // "}]", shrinks at the "]" and is empty at the last "}", where the skipping stops just
        // behind it.
        std::string closers;
        do {
            char c = text_[at_];
            if (c == '"') {
                if (!skipString()) return false;
                // In a do-while this goes straight to the loop's condition. skipString has already
                // moved past the closing quote, so the jump below, which starts one character on,
                // must not run or it could miss a bracket.
                continue;
            }
            if (c == '{' || c == '[') closers.push_back(c == '{' ? '}' : ']');
            else if (c == '}' || c == ']') {
                // A closer of the wrong kind, as in "[1}", makes the text unfit for skimming.
                if (closers.empty() || closers.back() != c) return false;
                closers.pop_back();
                if (closers.empty()) {
                    ++at_;
                    return true;
                }
            }
            at_ = nextBracketOrQuote(at_ + 1);
        } while (at_ < text_.size());
        return false;
    }

private:
    // A plain loop over the bytes: most of a sprite file is numbers, and this runs over all of them.
    size_t nextBracketOrQuote(size_t from) const {
        for (size_t i = from; i < text_.size(); ++i) {
            char c = text_[i];
            if (c == '"' || c == '[' || c == ']' || c == '{' || c == '}') return i;
        }
        return text_.size();
    }
    bool skipString() {
        for (size_t i = at_ + 1; i < text_.size(); ++i) {
            // Passing over the escaped character keeps an escaped quote from ending the string.
            if (text_[i] == '\\') ++i;
            else if (text_[i] == '"') {
                at_ = i + 1;
                return true;
            }
        }
        return false;
    }
    bool skipScalar() {
        if (text_[at_] == '"') return skipString();
        size_t end = std::min(text_.find_first_of(",}] \t\r\n", at_), text_.size());
        // Nothing stands before the separator, as in {"a":,}, so there is no value to skip.
        if (end == at_) return false;
        at_ = end;
        return true;
    }

    std::string_view text_;
    size_t at_ = 0;
};

/// The names of a sprite file's sprites, its shapes skipped over; nothing when the text is not
/// plainly a sprite file, for the full reading to say what is wrong with it.
std::optional<std::vector<std::string>> skimSpriteNames(std::string_view text) {
    Skimmer s(text);
    std::optional<std::vector<std::string>> names;
    if (!s.take('{')) return std::nullopt;
    // Goes through the top-level keys. After a comma another key has to follow, so a trailing
    // comma fails at plainString.
    do {
        std::string_view key;
        if (!s.plainString(key) || !s.take(':')) return std::nullopt;
        if (key == kGeneratorKey) {
            if (!s.next('"') || !s.skipValue()) return std::nullopt;
            continue;
        }
        // `names` is set once "sprites" has been seen, so a second "sprites" key, like an unknown
        // key, gives the file up to the full reading.
        if (key != "sprites" || names || !s.take('{')) return std::nullopt;
        names.emplace();
        // An empty object has no names to collect; continue moves on to the test for a further
        // top-level key.
        if (s.take('}')) continue;
        do {
            std::string_view name;
            if (!s.plainString(name) || !s.take(':') || !s.skipValue()) return std::nullopt;
            names->emplace_back(name);
        } while (s.take(','));
        if (!s.take('}')) return std::nullopt;
    } while (s.take(','));
    // Anything behind the closing brace refuses the text. If there was no "sprites" key, `names`
    // is still empty and the caller gets nothing here too.
    if (!s.take('}') || !s.atEnd()) return std::nullopt;
    return names;
}

LoadError unreadableFile(const std::string& path) {
    return LoadError(path + ": /: expected a readable sprite file, " + kUnreadableContentFile);
}

[[noreturn]] void refuseTakenName(const LoadContext& ctx, const std::string& name, const std::string& owner) {
    ctx.fail(jsonPointerAppend("/sprites", name), "a sprite name not used already, but " + owner + " has \"" + name + "\"");
}

}  // namespace

// Fills the library on the first call for an engine. loaded_ is set only after success, so when a
// file is refused everything noted so far is dropped and the next call starts again.
SpriteLibrary& SpriteLibrary::of(Engine& engine) {
    SpriteLibrary& lib = engine.systemOrAdd<SpriteLibrary>();
    if (!lib.loaded_) {
        try {
            lib.indexDirectory(engine.contentDir() + "/sprites");
        } catch (...) {
            lib.forgetAll();
            throw;
        }
        lib.loaded_ = true;
    }
    return lib;
}

/// Reads files on threads of its own, in the order given, for the library to take as it needs them.
class SpriteLibrary::ReadAhead {
public:
    explicit ReadAhead(std::vector<std::string> paths)
        : paths_(std::move(paths)), states_(paths_.size(), State::Waiting), reads_(paths_.size()) {
        // hardware_concurrency may return 0, hence the max. Two files on eight cores get 2
        // threads, ten files get 4, and no files get none.
        size_t helpers = std::min<size_t>({paths_.size(), std::max(1u, std::thread::hardware_concurrency()), 4});
        for (size_t i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
    }
    ~ReadAhead() {
        {
            std::lock_guard lock(mutex_);
            // With nothing left waiting, each thread ends after the file it is on. The lock is
            // released before the joins, since a thread still needs it to store its result.
            std::replace(states_.begin(), states_.end(), State::Waiting, State::Taken);
        }
        for (std::thread& t : threads_) t.join();
    }

    /// The reading of a file a thread took up, waiting for it to end; nothing for a file no thread
    /// took (none will now), for the caller to read itself.
    std::optional<FileRead> take(const std::string& path) {
        // paths_ is const, so it is searched without the lock; states_ and reads_ are shared with
        // the threads and need it.
        auto at = std::find(paths_.begin(), paths_.end(), path);
        if (at == paths_.end()) return std::nullopt;
        const size_t i = size_t(at - paths_.begin());
        std::unique_lock lock(mutex_);
        if (states_[i] == State::Waiting || states_[i] == State::Taken) {
            // Marking a waiting file as taken stops the threads from starting on it while the
            // caller reads it. A file handed out earlier gives nothing again.
            states_[i] = State::Taken;
            return std::nullopt;
        }
        // The file is being read or is done. wait releases the mutex meanwhile, so the thread can
        // store its result.
        read_.wait(lock, [&] { return states_[i] == State::Read; });
        states_[i] = State::Taken;
        return std::move(reads_[i]);
    }

private:
    enum class State { Waiting, Reading, Read, Taken };

    // Each thread claims the first waiting file under the lock and parses it without the lock, so
    // several files are read at once. It ends when none is waiting.
    void work() {
        for (;;) {
            size_t i;
            {
                std::lock_guard lock(mutex_);
                auto next = std::find(states_.begin(), states_.end(), State::Waiting);
                if (next == states_.end()) return;
                *next = State::Reading;
                i = size_t(next - states_.begin());
            }
            // A file that cannot be read or parsed comes back with its fault stored. An exception
            // leaving a thread's function would end the program.
            FileRead read = readFile(paths_[i]);
            std::lock_guard lock(mutex_);
            reads_[i] = std::move(read);
            states_[i] = State::Read;
            read_.notify_all();
        }
    }

    const std::vector<std::string> paths_;
    std::vector<State> states_;
    std::vector<FileRead> reads_;
    std::mutex mutex_;
    std::condition_variable read_;
    std::vector<std::thread> threads_;
};

// Defined here, where ReadAhead is a complete type, as the unique_ptr holding it needs for
// destruction.
SpriteLibrary::SpriteLibrary() = default;
SpriteLibrary::~SpriteLibrary() = default;

void SpriteLibrary::readAhead(Engine& engine) {
    SpriteLibrary& lib = of(engine);
    // A second call changes nothing while a read-ahead exists; readTheRest clears it.
    if (lib.ahead_) return;
    std::vector<std::string> unread;
    // unread_ has one entry per sprite name, so a file with several sprites turns up several times
    // and is listed once.
    for (auto& [name, path] : lib.unread_)
        if (std::find(unread.begin(), unread.end(), path) == unread.end()) unread.push_back(path);
    lib.ahead_ = std::make_unique<ReadAhead>(std::move(unread));
}

void SpriteLibrary::loadDirectory(const std::string& dir) { addDirectory(readFiles(jsonFilesOf(dir))); }

void SpriteLibrary::loadFile(const std::string& path) { add(readFile(path)); }

void SpriteLibrary::loadText(const std::string& file, const std::string& text) { add(readText(file, text)); }

std::vector<std::string> SpriteLibrary::jsonFilesOf(const std::string& dir) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    // A missing folder counts as one without files.
    if (!fs::is_directory(dir)) return files;
    for (auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path().string());
    // Directory order is unspecified. Sorting makes the order of adding, and so which of two files
    // is blamed for a shared name, the same on each run.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<SpriteLibrary::FileRead> SpriteLibrary::readFiles(const std::vector<std::string>& paths) {
    // Reading a file is nearly all JSON parsing, which does not share anything between files.
    std::vector<FileRead> read(paths.size());
    // Each fetch of the counter gives a thread an index no other thread gets, so the threads write
    // to separate elements of `read` and need no lock. Results stay in the order of `paths`.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i; (i = next++) < paths.size();) read[i] = readFile(paths[i]);
    };
    // The calling thread counts as one of the helpers, so the loop starts at 1: three files on
    // eight cores start 2 threads, and the caller works as the third.
    size_t helpers = std::min<size_t>({paths.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    std::vector<std::thread> threads;
    for (size_t i = 1; i < helpers; ++i) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return read;
}

SpriteLibrary::FileRead SpriteLibrary::readFile(const std::string& path) {
    std::optional<std::string> text = readFileText(path);
    if (!text) {
        FileRead unreadable{path, {}, {}, {}};
        // Stored and not thrown, because this may run on a helper thread; `add` throws it on the
        // thread that uses the result.
        unreadable.fault = std::make_exception_ptr(unreadableFile(path));
        return unreadable;
    }
    return readText(path, *text);
}

// Catches whatever goes wrong into `fault`. Sprites read before the failure stay in the result, so
// that `add` can still check their names.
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
            // Set before the sprite is read, so after a throw it names the sprite at fault. It is
            // cleared once all are read, and stays empty for a fault outside the sprites.
            read.faultySprite = it.key();
            read.sprites.emplace_back(it.key(), readSprite(it.key(), it.value(), ctx, jsonPointerAppend("/sprites", it.key())));
        }
        read.faultySprite.clear();
    } catch (...) {
        read.fault = std::current_exception();
    }
    return read;
}

// Checks everything before it stores anything, so a refused file adds no sprites. Taken names are
// reported ahead of the file's own fault, in the order the file lists its sprites.
void SpriteLibrary::add(FileRead&& read) {
    LoadContext ctx(read.file);
    auto refuseTaken = [&](const std::string& name) {
        const std::string* owner = fileWith(name);
        // The owner may be this same file: its names are listed under its path in unread_ when its
        // late reading arrives.
        if (owner && *owner != read.file) refuseTakenName(ctx, name, *owner);
    };
    for (auto& [name, sprite] : read.sprites) refuseTaken(name);
    if (read.fault) {
        if (!read.faultySprite.empty()) refuseTaken(read.faultySprite);  // the name is checked before the sprite
        std::rethrow_exception(read.fault);
    }
    for (auto& [name, sprite] : read.sprites) {
        fileOf_[name] = read.file;
        std::unique_ptr<VectorSprite>& slot = sprites_[name];
        // A sprite already handed out for a name still unread is filled in place, so pointers to
        // it stay valid.
        if (slot && unread_.contains(name))
            fillWaiting(*slot, std::move(*sprite));
        else
            slot = std::move(sprite);
    }
}

void SpriteLibrary::addDirectory(std::vector<FileRead>&& files) {
    // Goes in the given order and stops at the first file that is refused.
    for (FileRead& f : files) add(std::move(f));
}

// Reads the text of each file but takes only the names from it, leaving the shapes for the first
// use. This way without the index file learns no sizes.
void SpriteLibrary::indexDirectory(const std::string& dir) {
    for (const std::string& path : jsonFilesOf(dir)) {
        std::optional<std::string> text = readFileText(path);
        if (!text) throw unreadableFile(path);
        std::optional<std::vector<std::string>> names = skimSpriteNames(*text);
        if (!names) {
            add(readText(path, *text));  // not plainly a sprite file: the full reading says what is wrong
            continue;
        }
        noteUnread(path, *names);
    }
}

void SpriteLibrary::readTheRest(Engine& engine) {
    // readIndexed erases all names of the file it has read, so unread_ shrinks with each turn and
    // the loop ends.
    SpriteLibrary& lib = of(engine);
    while (!lib.unread_.empty()) lib.readIndexed(lib.unread_.begin()->second);
    // Destroying the read-ahead joins its threads.
    lib.ahead_.reset();
}

// The other way to fill the library: it uses the index and fully reads the files the index does
// not vouch for. It shares loaded_ with `of`, so whichever runs first does the work.
void SpriteLibrary::checkAll(Engine& engine) {
    SpriteLibrary& lib = engine.systemOrAdd<SpriteLibrary>();
    if (lib.loaded_) return;
    try {
        lib.checkDirectory(engine.contentDir() + "/sprites");
    } catch (...) {
        lib.forgetAll();
        throw;
    }
    lib.loaded_ = true;
}

void SpriteLibrary::checkDirectory(const std::string& dir) {
    const std::optional<SpriteIndex> index = SpriteIndex::ofFolder(dir);
    const std::vector<std::string> paths = jsonFilesOf(dir);
    std::vector<const SpriteIndex::Entry*> indexed(paths.size(), nullptr);
    std::vector<std::string> unindexed;
    for (size_t i = 0; i < paths.size(); ++i) {
        // Without an index the text is not read here and each file gets the full reading. So does
        // a file that cannot be read, and that reading reports it.
        std::optional<std::string> text = index ? readFileText(paths[i]) : std::nullopt;
        if (text) indexed[i] = index->entryMatching(std::filesystem::path(paths[i]).filename().string(), *text);
        if (!indexed[i]) unindexed.push_back(paths[i]);
    }
    std::vector<FileRead> read = readFiles(unindexed);
    // `read` holds just the unindexed files, in path order. With files a, b, c and only b indexed
    // it holds a and c: the loop adds a, notes b and then adds c, so name clashes are found in
    // path order.
    auto next = read.begin();
    for (size_t i = 0; i < paths.size(); ++i) {
        if (indexed[i])
            noteUnread(paths[i], indexed[i]->names, indexed[i]->sizes);
        else
            add(std::move(*next++));
    }
}

void SpriteLibrary::noteUnread(const std::string& path, const std::vector<std::string>& names,
                               const std::vector<Vec2>& sizes) {
    LoadContext ctx(path);
    // All names are checked before the first is stored, so a refused file leaves nothing behind.
    for (const std::string& name : names)
        if (const std::string* owner = fileWith(name)) refuseTakenName(ctx, name, *owner);
    for (size_t i = 0; i < names.size(); ++i) {
        unread_[names[i]] = path;
        // Names that come from skimming have no sizes, and none is recorded for them.
        if (i < sizes.size()) indexedSize_[names[i]] = sizes[i];
    }
}

void SpriteLibrary::forgetAll() {
    sprites_.clear();
    fileOf_.clear();
    unread_.clear();
    indexedSize_.clear();
}

// The path is taken by value because the string it comes from can vanish during the call: the loop
// below erases entries of unread_, and fillWaiting clears the callback that holds another copy.
void SpriteLibrary::readIndexed(std::string path) {
    std::optional<FileRead> readAhead = ahead_ ? ahead_->take(path) : std::nullopt;
    // If this throws, the names stay in unread_, so a later look tries the file again.
    add(readAhead ? std::move(*readAhead) : readFile(path));
    std::string missing;
    for (auto it = unread_.begin(); it != unread_.end();) {
        if (it->second != path) {
            ++it;
            continue;
        }
        auto waiting = sprites_.find(it->first);
        // `add` clears the callback of each placeholder it fills. One that still has it was
        // promised by the index but is not in the file. Only the first is kept for the message,
        // and the loop goes on so that all names of the file leave unread_ before the failure.
        if (waiting != sprites_.end() && waiting->second->makeOnFirstLook && missing.empty()) missing = it->first;
        it = unread_.erase(it);
    }
    if (!missing.empty())
        LoadContext(path).fail(jsonPointerAppend("/sprites", missing),
                               "the sprite " + std::string(SpriteIndex::kFileName) + " lists, but the file has none");
}

// Changes the object behind pointers already handed out, so it moves the contents in and keeps the
// address. The name was set when the placeholder was made.
void SpriteLibrary::fillWaiting(VectorSprite& waiting, VectorSprite&& read) {
    waiting.size = read.size;
    waiting.shapes = std::move(read.shapes);
    waiting.makeOnFirstLook = nullptr;
    waiting.sizeBeforeMade = false;
}

// Covers files already read as well as files only noted. The result points into a map entry and is
// good only until that entry is erased.
const std::string* SpriteLibrary::fileWith(const std::string& name) const {
    if (auto read = fileOf_.find(name); read != fileOf_.end()) return &read->second;
    if (auto unread = unread_.find(name); unread != unread_.end()) return &unread->second;
    return nullptr;
}

const VectorSprite* SpriteLibrary::find(const std::string& name) {
    // Reading the file also fills a placeholder made for this name, so the lookup below finds the
    // finished sprite. A faulty file throws from here.
    if (auto unread = unread_.find(name); unread != unread_.end()) readIndexed(unread->second);
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

// Does not read a file itself. A name gives the sprite or placeholder it already has, an unread
// name gets a new placeholder, and an unknown name gives nullptr.
const VectorSprite* SpriteLibrary::reference(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second.get();
    auto unread = unread_.find(name);
    if (unread == unread_.end()) return nullptr;
    auto waiting = std::make_unique<VectorSprite>();
    waiting->name = name;
    // The size is known early only for files matched by the index; sizeBeforeMade marks that it
    // may be used before the shapes exist.
    if (auto size = indexedSize_.find(name); size != indexedSize_.end()) {
        waiting->size = size->second;
        waiting->sizeBeforeMade = true;
    }
    // The path is copied because its entry in unread_ is erased by the reading. The sprite
    // argument is unused: `add` finds the placeholder by name. The captured `this` means the
    // library must still exist when the callback runs.
    waiting->makeOnFirstLook = [this, file = unread->second](VectorSprite&) { readIndexed(file); };
    return sprites_.emplace(name, std::move(waiting)).first->second.get();
}

const VectorSprite& SpriteLibrary::adopt(std::unique_ptr<VectorSprite> sprite) {
    // try_emplace keeps a sprite already stored under the name; the one passed in is then
    // destroyed and the caller gets the existing one.
    auto [it, added] = sprites_.try_emplace(sprite->name, std::move(sprite));
    return *it->second;
}

std::vector<std::string> SpriteLibrary::names() const {
    std::vector<std::string> out;
    for (auto& [n, s] : sprites_) out.push_back(n);
    for (auto& [n, file] : unread_) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace cc
