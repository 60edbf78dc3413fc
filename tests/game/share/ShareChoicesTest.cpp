// The share dialog's picks make the clip they say: each span choice its stretch of the round (a
// marked moment a second before to two after, kept inside the round), the speed, the size and the
// file type; and every span's label has its English form.
#include "game/share/ShareChoices.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/TextTable.h"

namespace {

/// Ten seconds of 0.02 s steps: the launch at 0.2 s, hits at 2 s (40) and 4 s (90, the hardest),
/// a bone break at 3 s and a last hit at 9.9 s.
cc::ReplayRecord markedRound() {
    cc::ReplayRecord record;
    record.header.steps = 500;
    record.header.stepSeconds = 0.02f;
    using K = cc::ReplayMarkKind;
    record.marks = {
        {10, K::Launch, 0}, {100, K::Hit, 40}, {150, K::BoneBreak, 0}, {200, K::Hit, 90}, {495, K::Hit, 10}};
    return record;
}

TEST(ShareChoices, EachPickMakesItsClip) {
    const cc::ReplayRecord record = markedRound();
    const ShareChoices choices(record);
    ASSERT_EQ(choices.spanCount(), 7u);  // the best moment, the five marks, the whole round
    struct Case {
        const char* what;
        SharePick pick;
        double from, to, speed;
        int width, height;
        const char* extension;
    };
    const Case cases[] = {
        {"the default: around the hardest hit", {}, 3.0, 6.0, 1.0, 640, 360, ".gif"},
        {"the launch, kept after the start", {1, 0, 0, 0}, 0.0, 2.2, 1.0, 640, 360, ".gif"},
        {"the bone break, slowed down", {3, 1, 0, 0}, 2.0, 5.0, 0.25, 640, 360, ".gif"},
        {"the last hit, kept before the end", {5, 0, 2, 1}, 8.9, 10.0, 1.0, 1280, 720, ".webp"},
        {"the whole round", {6, 0, 1, 0}, 0.0, 10.0, 1.0, 960, 540, ".gif"},
        {"an index past a list starts it again", {7, 2, 3, 2}, 3.0, 6.0, 1.0, 640, 360, ".gif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ClipOrder order = choices.order(c.pick);
        EXPECT_NEAR(order.span.from, c.from, 1e-4);
        EXPECT_NEAR(order.span.to, c.to, 1e-4);
        EXPECT_DOUBLE_EQ(order.span.speed, c.speed);
        EXPECT_EQ(order.width, c.width);
        EXPECT_EQ(order.height, c.height);
        EXPECT_EQ(order.extension, c.extension);
    }
}

TEST(ShareChoices, SpanLabelsNameTheMomentAndHaveEnglishForms) {
    const cc::ReplayRecord record = markedRound();
    const ShareChoices choices(record);
    EXPECT_EQ(choices.spanLabel(2), "撞击 2.0 秒");
    EXPECT_EQ(choices.spanLabel(3), "骨折 3.0 秒");
    const cc::TextTable english =
        cc::TextTable::load((std::filesystem::path(CRASHCOURSE_CONTENT_DIR) / "text" / "en.json").string());
    for (size_t i = 0; i < choices.spanCount(); ++i) {
        SCOPED_TRACE(choices.spanLabel(i));
        EXPECT_TRUE(english.translate(choices.spanLabel(i)));
    }
    EXPECT_EQ(english.translate(choices.spanLabel(2)), "Hit at 2.0 s");
}

}  // namespace
