#include "engine/render/TextLayout.h"

namespace cc {

namespace {

enum class TokenKind { Word, Space, Newline };

struct Token {
    std::string text;
    Color color;
    TokenKind kind;
};

size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;  // a stray continuation byte stands alone
}

/// Words are runs of ASCII letters and marks; every other character is a word of its own, so
/// Chinese text can break between any two characters.
std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (const TextRun& run : runs) {
        const std::string& s = run.text;
        size_t i = 0;
        while (i < s.size()) {
            unsigned char ch = static_cast<unsigned char>(s[i]);
            if (ch == '\n') {
                out.push_back({"\n", run.color, TokenKind::Newline});
                ++i;
            } else if (ch == ' ') {
                out.push_back({" ", run.color, TokenKind::Space});
                ++i;
            } else if (ch < 0x80) {
                size_t j = i;
                while (j < s.size() && static_cast<unsigned char>(s[j]) < 0x80 && s[j] != ' ' && s[j] != '\n') ++j;
                out.push_back({s.substr(i, j - i), run.color, TokenKind::Word});
                i = j;
            } else {
                size_t n = std::min(utf8Length(ch), s.size() - i);
                out.push_back({s.substr(i, n), run.color, TokenKind::Word});
                i += n;
            }
        }
    }
    return out;
}

using Line = std::vector<Token>;

std::vector<Line> breakLines(const std::vector<Token>& tokens, float maxWidth, bool wrap, const MeasureText& measure) {
    std::vector<Line> lines(1);
    float width = 0;
    for (const Token& t : tokens) {
        if (t.kind == TokenKind::Newline) {
            lines.emplace_back();
            width = 0;
            continue;
        }
        float w = measure(t.text);
        if (wrap && !lines.back().empty() && width + w > maxWidth) {
            lines.emplace_back();
            width = 0;
            if (t.kind == TokenKind::Space) continue;  // a break swallows the space it falls on
        }
        lines.back().push_back(t);
        width += w;
    }
    return lines;
}

}  // namespace

std::vector<PlacedText> layoutText(const std::vector<TextRun>& runs, Vec2 box, TextAlign align, TextVAlign valign,
                                   bool wrap, float lineHeight, const MeasureText& measure) {
    std::vector<Line> lines = breakLines(tokenize(runs), box.x, wrap, measure);
    float total = lineHeight * float(lines.size());
    float top = valign == TextVAlign::Top ? 0 : valign == TextVAlign::Middle ? (box.y - total) / 2 : box.y - total;
    std::vector<PlacedText> out;
    for (size_t li = 0; li < lines.size(); ++li) {
        Line& line = lines[li];
        while (!line.empty() && line.back().kind == TokenKind::Space) line.pop_back();
        std::vector<PlacedText> pieces;
        for (const Token& t : line) {
            if (!pieces.empty() && pieces.back().color == t.color) pieces.back().text += t.text;
            else pieces.push_back({t.text, t.color});
        }
        float x = 0;
        for (PlacedText& p : pieces) {
            p.width = measure(p.text);
            p.x = x;
            x += p.width;
        }
        float shift = align == TextAlign::Left ? 0 : align == TextAlign::Center ? (box.x - x) / 2 : box.x - x;
        for (PlacedText& p : pieces) {
            p.x += shift;
            p.y = top + lineHeight * float(li);
            out.push_back(std::move(p));
        }
    }
    return out;
}

}  // namespace cc
