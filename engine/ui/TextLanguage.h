#pragma once
// The language labels are drawn in: Chinese, the game's own texts, or English from the content's
// text table (content/text/en.json, read on first use). Only what is drawn changes: a label's
// `text` stays as the game wrote it, and so do stored keys, logs and messages. A text the table
// does not know is drawn as written.
#include <optional>
#include <string>

#include "engine/scene/EngineSystem.h"
#include "engine/ui/TextTable.h"

namespace cc {

class Engine;

class TextLanguage : public EngineSystem {
public:
    explicit TextLanguage(TextTable english) : english_(std::move(english)) {}

    /// The engine's language, added on first use with the content's table; throws LoadError when
    /// that file is broken.
    static TextLanguage& of(Engine& engine);
    static std::string tableFile(const std::string& contentDir);

    bool english() const { return useEnglish_; }
    /// The player's choice: takes effect at the next drawing of every label.
    void choose(bool english);
    /// A run's own language (a command-line flag): the stored choice no longer applies this run.
    void fixForRun(bool english);
    /// The stored choice, unless this run fixed its own.
    void applyStored(bool english);

    /// What a label holding `text` draws instead of it, if anything.
    std::optional<std::string> translated(const std::string& text) const;
    /// What a label holding `text` draws.
    std::string shown(const std::string& text) const { return translated(text).value_or(text); }
    const TextTable& table() const { return english_; }
    /// Changes with every switch of language, so labels know to lay out their text again.
    int version() const { return version_; }

private:
    TextTable english_;
    bool useEnglish_ = false;
    bool fixed_ = false;
    int version_ = 0;
};

}  // namespace cc
