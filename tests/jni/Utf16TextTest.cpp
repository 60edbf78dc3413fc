// Game texts as Java strings and back: real UTF-8 both ways (not JNI's modified UTF-8), broken
// input of either side read as U+FFFD without swallowing what follows it.
#include <gtest/gtest.h>

#include "engine/services/host/jni/Utf16Text.h"

namespace cc::test {
namespace {

struct TextCase {
    const char* name;
    std::string utf8;
    std::u16string utf16;
    bool roundTrips;  // the UTF-8 comes back unchanged
};

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf16Text, Utf8ToJavaUnitsAndBack) {
    const TextCase cases[] = {
        {"empty", "", u"", true},
        {"Chinese", "金币翻倍", u"\u91d1\u5e01\u7ffb\u500d", true},
        {"an emoji is a surrogate pair", "礼🎁", u"\u793c\xD83C\xDF81", true},
        {"an embedded NUL is one unit", std::string("a\0b", 3), std::u16string(u"a\0b", 3), true},
        {"an overlong NUL", "x\xC0\x80y", u"x\uFFFDy", false},
        {"a surrogate written as UTF-8", "\xED\xA0\xBD!", u"\uFFFD!", false},
        {"cut short before ASCII", "\xE4\xB8\x61", u"\uFFFDa", false},
        {"cut short at the end", "a\xE4\xB8", u"a\uFFFD", false},
        {"a stray continuation byte", "\x80z", u"\uFFFDz", false},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD", false},
        {"no UTF-8 lead byte", "\xFF", u"\uFFFD", false},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16);
        if (c.roundTrips) {
            EXPECT_EQ(utf8FromUtf16(c.utf16), c.utf8);
        }
    }
}

TEST(Utf16Text, LoneSurrogatesFromJavaBecomeReplacementCharacters) {
    const std::pair<std::u16string, std::string> cases[] = {
        {std::u16string{0xD83C, u'a'}, kReplacement + "a"},
        {u"a\xDF81", "a" + kReplacement},
        {u"\xDF81\xD83C", kReplacement + kReplacement},
        {u"\xD83C\xD83C\xDF81", kReplacement + "🎁"},
    };
    for (const auto& [units, utf8] : cases) EXPECT_EQ(utf8FromUtf16(units), utf8);
}

}  // namespace
}  // namespace cc::test
