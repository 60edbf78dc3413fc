#pragma once
// Lays out a label's runs in its box: lines break at '\n' and, with wrapping, before a word (or a
// single CJK character) that would overflow; each line is aligned on its own and the block as a
// whole vertically. Works in the pixels of the font size the label is drawn at; the backend
// supplies the measure of a piece of text in those pixels.
#include <functional>
#include <string>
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

using MeasureText = std::function<float(const std::string&)>;

std::vector<PlacedText> layoutText(const std::vector<TextRun>& runs, Vec2 boxPixels, TextAlign align, TextVAlign valign,
                                   bool wrap, float lineHeight, const MeasureText& measure);

}  // namespace cc
