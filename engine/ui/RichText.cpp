#include "engine/ui/RichText.h"

namespace cc {

namespace {

constexpr const char* kOpen = "<color=";
constexpr const char* kClose = "</color>";

/// Length of a colour opening tag at `at` with its colour in `out`, or 0.
size_t openingTag(const std::string& text, size_t at, Color& out) {
    if (text.compare(at, 7, kOpen) != 0) return 0;
    size_t end = text.find('>', at + 7);
    if (end == std::string::npos) return 0;
    std::string value = text.substr(at + 7, end - at - 7);
    if (!parseHexColor(value.c_str(), out)) return 0;
    return end - at + 1;
}

void append(std::vector<TextRun>& runs, const std::string& piece, Color color) {
    if (piece.empty()) return;
    if (!runs.empty() && runs.back().color == color) runs.back().text += piece;
    else runs.push_back({piece, color});
}

}  // namespace

std::vector<TextRun> parseRichText(const std::string& text, Color base) {
    std::vector<TextRun> runs;
    std::vector<Color> stack{base};
    std::string piece;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Color c;
            if (size_t len = openingTag(text, i, c)) {
                append(runs, piece, stack.back());
                piece.clear();
                stack.push_back(c);
                i += len;
                continue;
            }
            if (stack.size() > 1 && text.compare(i, 8, kClose) == 0) {
                append(runs, piece, stack.back());
                piece.clear();
                stack.pop_back();
                i += 8;
                continue;
            }
        }
        piece += text[i++];
    }
    append(runs, piece, stack.back());
    return runs;
}

std::string plainText(const std::string& text) {
    std::string out;
    for (auto& r : parseRichText(text, Color{})) out += r.text;
    return out;
}

}  // namespace cc
