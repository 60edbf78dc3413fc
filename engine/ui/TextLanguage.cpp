/*
 * Holds the choice between the texts as written and their English from the table. Labels compare
 * version() with the one they last parsed under to notice a switch.
 */
#include "engine/ui/TextLanguage.h"

#include "engine/scene/Engine.h"

namespace cc {

TextLanguage& TextLanguage::of(Engine& engine) {
    if (TextLanguage* language = engine.system<TextLanguage>()) return *language;
    return engine.addSystem<TextLanguage>(TextTable::load(tableFile(engine.contentDir())));
}

std::string TextLanguage::tableFile(const std::string& contentDir) { return contentDir + "/text/en.json"; }

void TextLanguage::choose(bool english) {
    // Choosing the current language again keeps the version, so labels do not parse their text
    // anew.
    if (english != useEnglish_) ++version_;
    useEnglish_ = english;
}

void TextLanguage::fixForRun(bool english) {
    choose(english);
    fixed_ = true;
}

void TextLanguage::applyStored(bool english) {
    if (!fixed_) choose(english);
}

std::optional<std::string> TextLanguage::translated(const std::string& text) const {
    if (!useEnglish_) return std::nullopt;
    return english_.translate(text);
}

}  // namespace cc
