#pragma once
// A text label: UTF-8 text (Chinese included) in `fontSize` canvas units, aligned in its
// rectangle, with the rich-text colour tag when `richText` is on. Lines break at '\n', and at
// word or character boundaries too when `wrap` is on. Labels do not catch the pointer unless
// `raycastTarget` is set. It is drawn in the engine's language (TextLanguage): `text` stays as
// written and what is drawn is its translation, when there is one.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace cc {

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 32;
    TextAlign align = TextAlign::Left;
    TextVAlign verticalAlign = TextVAlign::Top;
    bool richText = true;
    bool wrap = false;
    float lineSpacing = 1.0f;

    Text() {
        raycastTarget = false;
        runs_.reserve(1);  // a label left empty in the scene takes its first text in play without allocating
    }

    /// The runs to draw, each in its own colour. Parsed again only when the text, its colour or
    /// the rich-text switch changed since the last call, so a label drawn every frame costs no memory.
    const std::vector<TextRun>& runs() const;

    static void describe(TypeInfo<Text>& t) {
        t.inherit<Graphic>()
            .field("text", &Text::text)
            .field("fontSize", &Text::fontSize)
            .enumField("align", &Text::align, {"left", "center", "right"})
            .enumField("verticalAlign", &Text::verticalAlign, {"top", "middle", "bottom"})
            .field("richText", &Text::richText)
            .field("wrap", &Text::wrap)
            .field("lineSpacing", &Text::lineSpacing);
    }

private:
    mutable std::vector<TextRun> runs_;
    mutable std::string parsedText_;
    mutable Color parsedColor_;
    mutable bool parsedRich_ = false;
    mutable int parsedLanguage_ = 0;
    mutable bool parsed_ = false;
};

}  // namespace cc
