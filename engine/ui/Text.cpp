#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace cc {

const std::vector<TextRun>& Text::runs() const {
    if (parsed_ && parsedRich_ == richText && parsedColor_ == color && parsedText_ == text) return runs_;
    if (richText) parseRichText(text, color, runs_);
    else if (text.empty()) runs_.clear();
    else runs_.assign(1, TextRun{text, color});
    parsedText_ = text;
    parsedColor_ = color;
    parsedRich_ = richText;
    parsed_ = true;
    return runs_;
}

}  // namespace cc
