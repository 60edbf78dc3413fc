#include "engine/ui/Text.h"

#include "engine/ui/RichText.h"

namespace cc {

std::vector<TextRun> Text::runs() const {
    if (richText) return parseRichText(text, color);
    if (text.empty()) return {};
    return {TextRun{text, color}};
}

}  // namespace cc
