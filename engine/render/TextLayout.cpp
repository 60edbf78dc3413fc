/*
 * Turns a label's coloured runs into placed pieces of text in separate passes: cut the text into
 * tokens, give each token a line, drop the spaces that end a line, then join neighbours of one
 * colour and place them. The passes share the token list and depend on that order, since each
 * reads what the one before wrote. Tokens hold offsets into the runs rather than copies of the
 * text, so the runs must stay unchanged during a call.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

namespace cc {

namespace {

// Looks at the lead byte alone: 0xE4 shifted right by four is 0xE, so three bytes. The bytes that
// follow are not checked, and the caller keeps the length within the run.
size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone
}

/// Punctuation that closes what comes before it: a line never starts with one.
bool closesPhrase(std::string_view ch) {
    static constexpr std::string_view kClosing[] = {"，", "。", "、", "；", "：", "！",
                                                    "？", "）", "」", "』", "》", "…"};
    for (std::string_view c : kClosing)
        if (ch == c) return true;
    return false;
}

}  // namespace

/// Words are runs of ASCII letters and marks; every other character is a word of its own, so
/// Chinese text can break between any two characters.
void TextLayout::tokenize(std::span<const TextRun> runs) {
    tokens_.clear();
    // A token never crosses from one run to the next, so a word coloured in two parts counts as
    // two words and a line may break between them.
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            unsigned char ch = static_cast<unsigned char>(s[i]);
            size_t n = 1;
            TokenKind kind = TokenKind::Word;
            if (ch == '\n') {
                kind = TokenKind::Newline;
            } else if (ch == ' ') {
                kind = TokenKind::Space;
            } else if (ch < 0x80) {
                size_t j = i;
                while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80 && s[j] != ' ' && s[j] != '\n') ++j;
                n = j - i;
            } else {
                // A character cut short by the end of its run takes the bytes that are left, at
                // least one, so the loop moves on.
                n = std::min(utf8Length(ch), s.size() - i);
            }
            tokens_.push_back({r, i, n, kind});
            i += n;
        }
    }
}

// Fills lines greedily, adding up the widths of tokens measured one by one. With a width of 100, a
// word of 40, a space of 10 and a word of 60 make 110, so the second word starts a new line at
// width 60.
size_t TextLayout::breakLines(std::span<const TextRun> runs, float maxWidth, bool wrap, const MeasureText& measure) {
    size_t line = 0;
    size_t onLine = 0;  // tokens placed on the current line
    float width = 0;
    float lastWidth = 0;  // of the last token placed
    for (size_t i = 0; i < tokens_.size(); ++i) {
        Token& t = tokens_[i];
        if (t.kind == TokenKind::Newline) {
            t.dropped = true;
            ++line;
            onLine = 0;
            width = 0;
            continue;
        }
        std::string_view text = std::string_view(runs[t.run].text).substr(t.begin, t.length);
        float w = measure(text);
        // The first token of a line is placed even when it is wider than the box; it overflows
        // instead of leaving an empty line above it.
        if (wrap && onLine > 0 && width + w > maxWidth) {
            ++line;
            onLine = 0;
            width = 0;
            if (t.kind == TokenKind::Space) {  // a break swallows the space it falls on
                t.dropped = true;
                continue;
            }
            // Closing punctuation takes the character before it along to the new line.
            Token& before = tokens_[i - 1];
            // With a width of 50 and three characters of 20, a closing mark in third place would
            // reach 60, so the second character moves down with it and the new line is 40 wide. A
            // character that starts its line stays where it is.
            if (closesPhrase(text) && before.kind == TokenKind::Word && before.line == line - 1 &&
                !lineStartsAt(i - 1)) {
                before.line = line;
                onLine = 1;
                // A word is always placed, so the last width recorded is that of the character
                // moved down; the mark's own width is added below.
                width = lastWidth;
            }
        }
        t.line = line;
        ++onLine;
        width += w;
        lastWidth = w;
    }
    return line + 1;
}

bool TextLayout::lineStartsAt(size_t i) const {
    return i == 0 || tokens_[i - 1].kind == TokenKind::Newline || tokens_[i - 1].line != tokens_[i].line;
}

// Trailing spaces would count in a line's width and pull centred or right-aligned text to the
// left. A line of nothing but spaces ends up without pieces but still takes its height.
void TextLayout::dropTrailingSpaces() {
    bool lineEnd = true;  // walking backwards: nothing kept seen yet on this line
    size_t line = tokens_.empty() ? 0 : tokens_.back().line;
    for (size_t i = tokens_.size(); i-- > 0;) {
        Token& t = tokens_[i];
        if (t.dropped) continue;
        if (t.line != line) {
            line = t.line;
            lineEnd = true;
        }
        if (lineEnd && t.kind == TokenKind::Space) t.dropped = true;
        else lineEnd = false;
    }
}

// Hands out an old piece when there is one, so its string keeps its memory. Growing the list moves
// the pieces, so a reference lasts only until the next call.
PlacedText& TextLayout::nextPiece() {
    if (used_ == pieces_.size()) pieces_.emplace_back();
    PlacedText& p = pieces_[used_++];
    p.text.clear();
    return p;
}

std::span<const PlacedText> TextLayout::layout(std::span<const TextRun> runs, Vec2 box, TextAlign align,
                                               TextVAlign valign, bool wrap, float lineHeight,
                                               const MeasureText& measure) {
    tokenize(runs);
    size_t lines = breakLines(runs, box.x, wrap, measure);
    dropTrailingSpaces();
    float total = lineHeight * float(lines);
    // A block taller than its box gets a negative top: 60 pixels of lines in a box of 40 start at
    // -10 when centred and at -20 at the bottom.
    float top = valign == TextVAlign::Top ? 0 : valign == TextVAlign::Middle ? (box.y - total) / 2 : box.y - total;
    used_ = 0;
    size_t next = 0;
    for (size_t li = 0; li < lines; ++li) {
        size_t firstPiece = used_;
        // One cursor serves all lines, because line numbers only rise along the kept tokens.
        // Dropped tokens may hold a stale line, so they are let through first; otherwise the
        // cursor would stick on them.
        for (; next < tokens_.size() && (tokens_[next].dropped || tokens_[next].line == li); ++next) {
            const Token& t = tokens_[next];
            if (t.dropped) continue;
            std::string_view text = std::string_view(runs[t.run].text).substr(t.begin, t.length);
            const Color& color = runs[t.run].color;
            // The first test keeps a new line from adding its text to the last piece of the line
            // above.
            if (used_ > firstPiece && pieces_[used_ - 1].color == color) {
                pieces_[used_ - 1].text += text;
            } else {
                PlacedText& p = nextPiece();
                p.text += text;
                p.color = color;
            }
        }
        float x = 0;
        for (size_t i = firstPiece; i < used_; ++i) {
            PlacedText& p = pieces_[i];
            // Joined text is measured again as a whole, since its width need not equal the sum of
            // its tokens' widths.
            p.width = measure(p.text);
            p.x = x;
            x += p.width;
        }
        float shift = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (box.x - x) / 2 : box.x - x;
        for (size_t i = firstPiece; i < used_; ++i) {
            pieces_[i].x += shift;
            pieces_[i].y = top + lineHeight * float(li);
        }
    }
    return {pieces_.data(), used_};
}

}  // namespace cc
