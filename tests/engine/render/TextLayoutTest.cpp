// Labels are laid out in their box: each line aligned on its own, the block placed vertically,
// colour runs kept apart, and wrapping breaks before a word — or between two Chinese characters —
// that would overflow, never leaving closing punctuation at the start of a line.
#include <gtest/gtest.h>

#include "engine/render/TextLayout.h"

namespace cc {
namespace {

// 10 px for each ASCII character, 20 px for each other character.
float measure(std::string_view s) {
    float w = 0;
    for (unsigned char c : s) {
        if (c < 0x80) w += 10;
        else if ((c & 0xC0) != 0xC0) continue;  // continuation byte
        else w += 20;
    }
    return w;
}

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

std::vector<PlacedText> lay(const std::vector<TextRun>& runs, float width, TextAlign a, TextVAlign v, bool wrap) {
    TextLayout layout;
    std::span<const PlacedText> pieces = layout.layout(runs, {width, 100}, a, v, wrap, 25, measure);
    return {pieces.begin(), pieces.end()};
}

TEST(TextLayout, LinesAlignOnTheirOwnAndTheBlockSitsVertically) {
    struct Case {
        TextAlign align;
        TextVAlign valign;
        float firstX, secondX, firstY;
    };
    // "abcd" is 40 px, "ab" 20 px, in a 100 x 100 box with 25 px lines (50 px of text).
    for (const Case& c : {Case{TextAlign::Left, TextVAlign::Top, 0, 0, 0}, Case{TextAlign::Center, TextVAlign::Middle, 30, 40, 25},
                          Case{TextAlign::Right, TextVAlign::Bottom, 60, 80, 50}}) {
        auto out = lay({{"abcd\nab", kWhite}}, 100, c.align, c.valign, false);
        ASSERT_EQ(out.size(), 2u);
        EXPECT_EQ(out[0].text, "abcd");
        EXPECT_FLOAT_EQ(out[0].x, c.firstX);
        EXPECT_FLOAT_EQ(out[1].x, c.secondX);
        EXPECT_FLOAT_EQ(out[0].y, c.firstY);
        EXPECT_FLOAT_EQ(out[1].y, c.firstY + 25);
    }
}

TEST(TextLayout, ColouredRunsArePlacedOneAfterTheOther) {
    auto out = lay({{"恭喜 ", kWhite}, {"888", kRed}, {" 金币", kWhite}}, 200, TextAlign::Center, TextVAlign::Top, false);
    ASSERT_EQ(out.size(), 3u);
    // 50 + 30 + 50 = 130 px centred in 200.
    EXPECT_FLOAT_EQ(out[0].x, 35);
    EXPECT_EQ(out[1].text, "888");
    EXPECT_EQ(out[1].color, kRed);
    EXPECT_FLOAT_EQ(out[1].x, 85);
    EXPECT_FLOAT_EQ(out[2].x, 115);
}

TEST(TextLayout, WrappingBreaksBeforeWhatOverflows) {
    auto words = lay({{"one two three", kWhite}}, 75, TextAlign::Left, TextVAlign::Top, true);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "one two");
    EXPECT_EQ(words[1].text, "three");
    EXPECT_FLOAT_EQ(words[1].y, 25);

    auto chinese = lay({{"恭喜获得金币", kWhite}}, 70, TextAlign::Left, TextVAlign::Top, true);
    ASSERT_EQ(chinese.size(), 2u);
    EXPECT_EQ(chinese[0].text, "恭喜获");
    EXPECT_EQ(chinese[1].text, "得金币");

    // A comma that would start the second line takes the character before it along.
    auto comma = lay({{"不上传信息，也不接", kWhite}}, 100, TextAlign::Left, TextVAlign::Top, true);
    ASSERT_EQ(comma.size(), 2u);
    EXPECT_EQ(comma[0].text, "不上传信");
    EXPECT_EQ(comma[1].text, "息，也不接");
    EXPECT_EQ(lay({{"金，", kWhite}}, 20, TextAlign::Left, TextVAlign::Top, true)[1].text, "，")
        << "a line of one character keeps it; the comma goes down alone";

    auto unwrapped = lay({{"one two three", kWhite}}, 75, TextAlign::Left, TextVAlign::Top, false);
    EXPECT_EQ(unwrapped.size(), 1u) << "without wrap the line runs past the box";
}

TEST(TextLayout, ALayoutReusedForAShorterLabelHoldsOnlyThatLabel) {
    TextLayout layout;
    std::vector<TextRun> longLabel{{"one two three", kWhite}, {" 金币", kRed}}, shortLabel{{"ab", kRed}};
    layout.layout(longLabel, {75, 100}, TextAlign::Left, TextVAlign::Top, true, 25, measure);
    std::span<const PlacedText> out = layout.layout(shortLabel, {100, 100}, TextAlign::Right, TextVAlign::Top, false, 25, measure);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].text, "ab");
    EXPECT_EQ(out[0].color, kRed);
    EXPECT_FLOAT_EQ(out[0].x, 80);
    EXPECT_FLOAT_EQ(out[0].width, 20);
}

}  // namespace
}  // namespace cc
