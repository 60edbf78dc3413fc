// The rich-text colour tag splits a label into coloured runs; anything that is not a well-formed
// tag shows as written.
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace cc {
namespace {

// Checks how marked-up text becomes runs, each a piece of text with one colour. A table of cases
// goes through parseRichText with kBase as the colour outside the tags, plainText is checked for
// the text left without its tags, and a Text label is changed step by step to see that its runs
// keep up. The colours here are the expected values that all run comparisons share.
const Color kBase{1, 1, 1, 1};
const Color kRed = Color::rgba8(0xFF, 0x3C, 0x3C, 0xFF);
// Alpha is left to its default here, and the six-digit tag must give an equal colour.
const Color kGreen = Color::rgba8(0x00, 0xFF, 0x00);
const Color kHalfBlue = Color::rgba8(0x00, 0x00, 0xFF, 0x80);

// The what text only labels a failure; the runs must match in number, order, text and colour.
struct RichCase {
    const char* what;
    const char* text;
    std::vector<TextRun> runs;
};

class RichTextRuns : public ::testing::TestWithParam<RichCase> {};

TEST_P(RichTextRuns, SplitIntoColouredRuns) {
    const RichCase& c = GetParam();
    EXPECT_EQ(parseRichText(c.text, kBase), c.runs) << c.what;
}

// A closing tag goes back to the enclosing tag's colour, not straight to the base: in the nested
// case "d" is green again after the half-transparent "c". Where an empty tagged run drops out, its
// neighbours of equal colour become the single run "ab". Empty text gives no runs at all, not one
// empty run.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextRuns,
    ::testing::Values(
        RichCase{"plain", "金币不足", {{"金币不足", kBase}}},
        RichCase{"the prize message", "恭喜获得 <color=#FF3C3CFF>888</color> 金币",
                 {{"恭喜获得 ", kBase}, {"888", kRed}, {" 金币", kBase}}},
        RichCase{"six-digit colour", "<color=#00FF00>ok</color>", {{"ok", kGreen}}},
        RichCase{"nested tags return to the outer colour", "a<color=#00FF00>b<color=#0000FF80>c</color>d</color>e",
                 {{"a", kBase}, {"b", kGreen}, {"c", kHalfBlue}, {"d", kGreen}, {"e", kBase}}},
        RichCase{"an open tag runs to the end", "x<color=#00FF00>yz", {{"x", kBase}, {"yz", kGreen}}},
        RichCase{"a closing tag with nothing open is text", "a</color>b", {{"a</color>b", kBase}}},
        RichCase{"a malformed colour is text", "<color=red>hot</color>", {{"<color=red>hot</color>", kBase}}},
        RichCase{"an unterminated tag is text", "<color=#00FF00", {{"<color=#00FF00", kBase}}},
        RichCase{"an empty tagged run disappears", "a<color=#00FF00></color>b", {{"ab", kBase}}},
        RichCase{"empty text", "", {}}));

TEST(RichText, PlainTextIsWhatThePlayerReads) {
    EXPECT_EQ(plainText("恭喜获得 <color=#FF3C3CFF>888</color> 金币"), "恭喜获得 888 金币");
}

// A label keeps its parsed runs between frames; every change to what they come from shows at once.
TEST(LabelRuns, FollowTheTextTheColourAndTheRichTextSwitch) {
    Text label;
    label.color = kBase;
    label.text = "<color=#00FF00>ok</color>";
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"ok", kGreen}}));
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"ok", kGreen}})) << "asked again, unchanged";
    label.text = "<color=#00FF00>no</color>!";
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"no", kGreen}, {"!", kBase}}));
    // Only the "!" outside the tag takes the label's new colour; the tagged part keeps its own.
    label.color = kRed;
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"no", kGreen}, {"!", kRed}}));
    // With the switch off the tags are ordinary characters, so the whole text is one run in the
    // label's colour.
    label.richText = false;
    EXPECT_EQ(label.runs(), (std::vector<TextRun>{{"<color=#00FF00>no</color>!", kRed}}));
    label.text.clear();
    EXPECT_TRUE(label.runs().empty());
}

}  // namespace
}  // namespace cc
