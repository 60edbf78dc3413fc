/*
 * Turns a label's text into coloured runs: translated first, then split at colour tags if
 * `richText` is on. The result is cached with the inputs it came from, and any difference in them
 * rebuilds it.
 */
#include "engine/ui/Text.h"

#include <optional>

#include "engine/scene/Engine.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLanguage.h"

namespace cc {

const std::vector<TextRun>& Text::runs() const {
    const TextLanguage* language = attached() ? engine().system<TextLanguage>() : nullptr;
    // A new TextLanguage also starts at version 0 and translates nothing, so adding one leaves
    // cached runs valid.
    const int version = language ? language->version() : 0;
    if (parsed_ && parsedRich_ == richText && parsedColor_ == color && parsedText_ == text &&
        parsedLanguage_ == version)
        return runs_;
    const std::optional<std::string> translated = language ? language->translated(text) : std::nullopt;
    const std::string& shown = translated ? *translated : text;
    if (richText) parseRichText(shown, color, runs_);
    else if (shown.empty()) runs_.clear();
    else runs_.assign(1, TextRun{shown, color});
    parsedText_ = text;
    parsedColor_ = color;
    parsedRich_ = richText;
    parsedLanguage_ = version;
    parsed_ = true;
    return runs_;
}

}  // namespace cc
