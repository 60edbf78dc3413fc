#include "engine/ui/RichText.h"

#include <array>
#include <string_view>

namespace cc {

namespace {

constexpr const char* kOpen = "<color=";
constexpr const char* kClose = "</color>";

/// Length of a colour opening tag at `at` with its colour in `out`, or 0.
size_t openingTag(const std::string& text, size_t at, Color& out) {
    if (text.compare(at, 7, kOpen) != 0) return 0;
    size_t end = text.find('>', at + 7);
    if (end == std::string::npos) return 0;
    char value[16];  // room for the longest colour, "#RRGGBBAA"
    size_t length = end - at - 7;
    if (length >= sizeof value) return 0;
    text.copy(value, length, at + 7);
    value[length] = '\0';
    if (!parseHexColor(value, out)) return 0;
    return end - at + 1;
}

/// The colours of the open tags, innermost last. The usual few levels need no memory of their own.
class ColorStack {
public:
    explicit ColorStack(Color base) { near_[0] = base; }
    size_t size() const { return size_; }
    Color top() const { return size_ <= near_.size() ? near_[size_ - 1] : far_.back(); }
    void push(Color c) {
        if (size_ < near_.size()) near_[size_] = c;
        else far_.push_back(c);
        ++size_;
    }
    void pop() {
        if (size_ > near_.size()) far_.pop_back();
        --size_;
    }

private:
    std::array<Color, 8> near_;
    std::vector<Color> far_;
    size_t size_ = 1;
};

/// Fills `runs` front to back, reusing the texts already there.
class RunWriter {
public:
    explicit RunWriter(std::vector<TextRun>& runs) : runs_(runs) {}
    ~RunWriter() { runs_.resize(used_); }
    RunWriter(const RunWriter&) = delete;
    RunWriter& operator=(const RunWriter&) = delete;

    void append(std::string_view piece, Color color) {
        if (piece.empty()) return;
        if (used_ > 0 && runs_[used_ - 1].color == color) {
            runs_[used_ - 1].text += piece;
            return;
        }
        if (used_ == runs_.size()) runs_.emplace_back();
        runs_[used_].text.assign(piece);
        runs_[used_].color = color;
        ++used_;
    }

private:
    std::vector<TextRun>& runs_;
    size_t used_ = 0;
};

}  // namespace

void parseRichText(const std::string& text, Color base, std::vector<TextRun>& runs) {
    RunWriter out(runs);
    ColorStack stack(base);
    std::string_view all(text);
    size_t pieceStart = 0;  // the text since the last tag, shown in the colour of the moment
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            Color c;
            if (size_t len = openingTag(text, i, c)) {
                out.append(all.substr(pieceStart, i - pieceStart), stack.top());
                stack.push(c);
                i += len;
                pieceStart = i;
                continue;
            }
            if (stack.size() > 1 && text.compare(i, 8, kClose) == 0) {
                out.append(all.substr(pieceStart, i - pieceStart), stack.top());
                stack.pop();
                i += 8;
                pieceStart = i;
                continue;
            }
        }
        ++i;
    }
    out.append(all.substr(pieceStart), stack.top());
}

std::vector<TextRun> parseRichText(const std::string& text, Color base) {
    std::vector<TextRun> runs;
    parseRichText(text, base, runs);
    return runs;
}

std::string plainText(const std::string& text) {
    std::string out;
    for (auto& r : parseRichText(text, Color{})) out += r.text;
    return out;
}

}  // namespace cc
