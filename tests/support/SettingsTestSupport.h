/*
 * Gives storage tests a disposable folder, raw access to files, and a text form of settings that
 * can be compared. The two contentOf() overloads print a live store and a plain SettingsValues map
 * in the same format, so expected and actual content can be checked as strings. setAll() goes the
 * other way and fills a store from such a map.
 */
#pragma once

// Small helpers shared by the settings store tests: a scratch folder, whole-file reads and writes,
// a warning sink that remembers, and a readable picture of a store's content.

#include "engine/services/storage/SettingsFile.h"
#include "engine/services/storage/SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace cc::test {

// A fresh folder under the test temp folder, removed with everything in it at the end.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = testing::TempDir() + "crashcourse-settings-XXXXXX";
        // mkdtemp replaces the six X characters in place, so pattern holds the real folder name
        // afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A missing file reads as an empty string, so a test that cares about the difference must check
// for existence itself.
inline std::string readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    // The temporary stream is closed at the end of this statement, so the text can be read back
    // right after the call.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

struct Warnings {
    std::vector<std::string> lines;

    SettingsStore::WarningSink sink() {
        // Captures this, so the Warnings object must outlive the store that holds the sink and
        // must stay at its address.
        return [this](const std::string& line) { lines.push_back(line); };
    }
    std::string all() const {
        std::string joined;
        for (const auto& line : lines) joined += line + "\n";
        return joined;
    }
};

// One line per key: `KEY=42`, `KEY="text"` or `KEY absent`.
inline std::string contentOf(const SettingsStore& store, const std::vector<std::string>& keys) {
    // Passed as the fallback: getting it back for a key that exists means the value is not text,
    // and it is then printed as an integer.
    const std::string notText = "\x01not a text";
    std::ostringstream out;
    for (const auto& key : keys) {
        out << key;
        if (!store.hasKey(key)) out << " absent\n";
        else if (store.getString(key, notText) != notText) out << "=\"" << store.getString(key) << "\"\n";
        else out << '=' << store.getInt(key) << '\n';
    }
    return out.str();
}

inline std::string contentOf(const SettingsValues& values, const std::vector<std::string>& keys) {
    std::ostringstream out;
    for (const auto& key : keys) {
        out << key;
        const auto found = values.find(key);
        if (found == values.end()) out << " absent\n";
        else if (const auto* text = std::get_if<std::string>(&found->second)) out << "=\"" << *text << "\"\n";
        else out << '=' << std::get<int>(found->second) << '\n';
    }
    return out.str();
}

// Writes the given keys and leaves others in the store as they are; saving is up to the caller.
inline void setAll(SettingsStore& store, const SettingsValues& values) {
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value)) store.setString(key, *text);
        else store.setInt(key, std::get<int>(value));
    }
}

} // namespace cc::test
