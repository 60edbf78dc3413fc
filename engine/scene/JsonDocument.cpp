#include "engine/scene/JsonDocument.h"

#include <fstream>
#include <vector>

#include "engine/scene/LoadContext.h"

namespace cc {

namespace {

using Json = nlohmann::json;
using DomBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// nlohmann's messages start with "[json.exception.parse_error.101] parse error at line 1, column 5: ".
// The offset is reported on its own, so only the reason after that prefix is kept.
std::string reasonOf(const nlohmann::detail::exception& e) {
    std::string text = e.what();
    if (auto bracket = text.find("] "); bracket != std::string::npos) text = text.substr(bracket + 2);
    if (e.id == 406) return "a number out of range (" + text + ")";
    if (auto colon = text.find(": "); colon != std::string::npos && text.rfind("parse error", 0) == 0)
        text = text.substr(colon + 2);
    return "a syntax error (" + text + ")";
}

// Builds the tree through nlohmann's own builder, keeping the path to the value being read so a
// failure can name it, and refusing to open more levels than allowed.
class BoundedReader {
public:
    BoundedReader(Json& root, int maxDepth) : dom_(root, false), maxDepth_(maxDepth) {}

    bool null() { return value() && dom_.null(); }
    bool boolean(bool b) { return value() && dom_.boolean(b); }
    bool number_integer(Json::number_integer_t n) { return value() && dom_.number_integer(n); }
    bool number_unsigned(Json::number_unsigned_t n) { return value() && dom_.number_unsigned(n); }
    bool number_float(Json::number_float_t n, const Json::string_t& s) { return value() && dom_.number_float(n, s); }
    bool string(Json::string_t& s) { return value() && dom_.string(s); }
    bool binary(Json::binary_t& b) { return value() && dom_.binary(b); }

    bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
    bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
    bool end_object() { return close() && dom_.end_object(); }
    bool end_array() { return close() && dom_.end_array(); }

    bool key(Json::string_t& k) {
        path_.back().key = k;
        return dom_.key(k);
    }

    // Reading stopped where the next value of the current level should have been.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& e) {
        if (!path_.empty() && path_.back().array) path_.back().nextElement();
        return fail(position, reasonOf(e));
    }

    bool failed() const { return !problem_.empty(); }
    std::string pointer() const {
        std::string p;
        for (const Level& level : path_) p = jsonPointerAppend(p, level.token());
        return p;
    }
    const std::string& problem() const { return problem_; }

private:
    struct Level {
        bool array = false;
        std::size_t elements = 0;  // of an array: how many have begun
        std::string key;           // of an object: the key of the value being read

        void nextElement() { ++elements; }
        // The key or index of the value being read inside this level; an index is only written out
        // when a failure names it.
        std::string token() const { return array ? (elements ? std::to_string(elements - 1) : "") : key; }
    };

    // A value begins: inside an array it takes the next index.
    bool value() {
        if (!path_.empty() && path_.back().array) path_.back().nextElement();
        return true;
    }

    bool open(bool array) {
        value();
        if (int(path_.size()) >= maxDepth_)
            return fail(std::string::npos, "nesting deeper than " + std::to_string(maxDepth_) + " levels");
        path_.push_back({array, 0, {}});
        return true;
    }

    bool close() {
        path_.pop_back();
        return true;
    }

    bool fail(std::size_t position, std::string reason) {
        if (failed()) return false;
        problem_ = std::move(reason);
        if (position != std::string::npos) problem_ += " (at byte " + std::to_string(position) + ")";
        return false;
    }

    DomBuilder dom_;
    int maxDepth_;
    std::vector<Level> path_;
    std::string problem_;
};

}  // namespace

std::string JsonDocument::where() const {
    return (pointer.empty() ? "/" : pointer) + ": expected valid JSON, got " + problem;
}

JsonDocument readJsonDocument(std::string_view text, int maxDepth) {
    JsonDocument doc;
    Json root;
    BoundedReader reader(root, maxDepth);
    bool ok = false;
    try {
        ok = Json::sax_parse(text.data(), text.data() + text.size(), &reader);
    } catch (const Json::exception& e) {
        return {std::nullopt, reader.pointer(), reasonOf(e)};
    }
    if (!ok || reader.failed()) {
        doc.pointer = reader.pointer();
        doc.problem = reader.failed() ? reader.problem() : "a syntax error";
        return doc;
    }
    doc.value = std::move(root);
    return doc;
}

std::optional<std::string> readFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    std::streamoff size = in.tellg();
    if (size < 0 || size_t(size) > kMaxContentFileBytes) return std::nullopt;
    std::string text(size_t(size), '\0');
    in.seekg(0);
    if (!in.read(text.data(), size)) return std::nullopt;
    return text;
}

}  // namespace cc
