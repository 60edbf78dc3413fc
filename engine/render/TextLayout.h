#pragma once
// Lays out a label's runs in its box: lines break at '\n' and, with wrapping, before a word (or a
// single CJK character) that would overflow; a line never starts with closing punctuation ("，",
// "。"): the character before it goes down with it. Each line is aligned on its own and the block as
// a whole vertically. Works in the pixels of the font size the label is drawn at; the backend
// supplies the measure of a piece of text in those pixels.
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/DrawList.h"

namespace cc {

/// A piece of one colour placed in the box: x from the box's left edge, y of its line's top from
/// the box's top edge, both in pixels.
struct PlacedText {
    std::string text;
    Color color;
    float x = 0, y = 0, width = 0;
};

using MeasureText = std::function<float(std::string_view)>;

/// Keeps its working memory between labels, so laying out again costs no allocation once it has
/// seen labels as long as the new one.
class TextLayout {
public:
    /// The pieces stay valid until the next call.
    std::span<const PlacedText> layout(std::span<const TextRun> runs, Vec2 boxPixels, TextAlign align,
                                       TextVAlign valign, bool wrap, float lineHeight, const MeasureText& measure);

private:
    enum class TokenKind { Word, Space, Newline };
    struct Token {
        size_t run = 0, begin = 0, length = 0;
        TokenKind kind = TokenKind::Word;
        size_t line = 0;
        bool dropped = false;  // a space a wrap fell on, or one trailing its line
    };

    void tokenize(std::span<const TextRun> runs);
    /// Gives each token its line; returns the number of lines.
    size_t breakLines(std::span<const TextRun> runs, float maxWidth, bool wrap, const MeasureText& measure);
    /// Whether token i is the first of its line (so moving it down would leave an empty line).
    bool lineStartsAt(size_t i) const;
    void dropTrailingSpaces();
    PlacedText& nextPiece();

    std::vector<Token> tokens_;
    std::vector<PlacedText> pieces_;  // grows only; the first `used_` are this layout's
    size_t used_ = 0;
};

}  // namespace cc
