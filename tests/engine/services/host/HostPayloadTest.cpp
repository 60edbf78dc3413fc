// Reading the host's JSON texts: what is accepted, and that every hostile shape becomes an error
// text naming the problem instead of an exception or a crash.
#include "engine/services/host/HostPayload.h"
#include "engine/services/host/HostProtocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace cc::test {
namespace {

using testing::HasSubstr;

// These are the members the parser is asked to pick out. Their values must be text or null; other
// members may be of any type, but still count for syntax, depth and number range.
const std::string_view kAdFields[] = {"type", "param", "msg"};

// Builds arrays inside one another: nested(2) is "[[]]". Placed in an object, the total depth is
// one more than the argument.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// An empty expected text stands for a member that is absent or null, since text() gives the same
// answer for both.
struct GoodCase {
    const char* name;
    std::string json;
    std::string type, param, msg;
};

void PrintTo(const GoodCase& c, std::ostream* os) { *os << c.name; }

class HostPayloadGood : public testing::TestWithParam<GoodCase> {};

TEST_P(HostPayloadGood, ReadsTheTextMembers) {
    const auto& c = GetParam();
    HostPayload p = HostPayload::parse(c.json, kAdFields);
    // This stops the test on a refused payload, so the parser's own error is reported and not
    // three misleading mismatches.
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(p.text("type"), c.type);
    EXPECT_EQ(p.text("param"), c.param);
    EXPECT_EQ(p.text("msg"), c.msg);
}

INSTANTIATE_TEST_SUITE_P(
    Payloads, HostPayloadGood,
    testing::Values(
        GoodCase{"all", R"({"type":"reward","param":"101","msg":"ok"})", "reward", "101", "ok"},
        GoodCase{"missing", R"({"param":"16"})", "", "16", ""},
        GoodCase{"empty", "{}", "", "", ""},
        GoodCase{"null", R"({"param":null,"msg":"x"})", "", "", "x"},
        GoodCase{"duplicate", R"({"param":"1","param":"2"})", "", "2", ""},
        GoodCase{"unicode", R"({"msg":"暂无广告资源 \u00e9"})", "", "", "暂无广告资源 é"},
        GoodCase{"whitespace", " \n{ \"param\" : \"7\" }\t", "", "7", ""},
        // Members the record does not have may hold any JSON value.
        GoodCase{"extras", R"({"param":"5","n":-12.5e3,"o":{"param":3},"a":[1,[2]],"b":true,"z":null})", "", "5",
                 ""},
        GoodCase{"nestedParamIgnored", R"({"x":{"param":"9"},"param":"1"})", "", "1", ""},
        GoodCase{"deepestAllowed", R"({"x":)" + nested(15) + R"(,"param":"3"})", "", "3", ""}),
    [](const auto& tc) { return std::string(tc.param.name); });

struct BadCase {
    const char* name;
    std::string json;
    const char* error;  // a fragment the error text must contain
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.name; }

class HostPayloadBad : public testing::TestWithParam<BadCase> {};

TEST_P(HostPayloadBad, IsRefusedWithAnErrorThatSaysWhy) {
    const auto& c = GetParam();
    // Declared outside the macro, because a variable made inside ASSERT_NO_THROW would be gone
    // before the checks below.
    HostPayload p;
    ASSERT_NO_THROW(p = HostPayload::parse(c.json, kAdFields));
    EXPECT_FALSE(p.ok());
    EXPECT_THAT(p.error(), HasSubstr(c.error));
    // Several rows hold a good "param" before the fault, such as "101" in the trailing case, so a
    // field read before the error must not leak out.
    EXPECT_EQ(p.text("param"), "") << "a refused payload yields no fields";
}

// One object plus 16 arrays is 17 levels, one too many. An outermost array is reported as the
// wrong type even at depth 30000, while the same nesting inside an object is reported as too deep.
// The truncated UTF-8 case holds two bytes of a three-byte character.
INSTANTIATE_TEST_SUITE_P(
    Payloads, HostPayloadBad,
    testing::Values(BadCase{"emptyText", "", "not valid JSON"},
                    BadCase{"syntax", R"({"param":"101")", "not valid JSON"},
                    BadCase{"trailing", R"({"param":"101"} x)", "not valid JSON"},
                    BadCase{"overflowingNumber", R"({"param":"101","n":1e999)", "not valid JSON"},
                    BadCase{"overflowInWanted", R"({"param":1e999})", "number overflow"},
                    // A number no double can hold is refused even where the record would skip it.
                    BadCase{"overflowElsewhere", R"({"param":"5","huge":-1e999})", "number overflow"},
                    BadCase{"badUtf8", "{\"param\":\"10\xff\xfe\"}", "not valid JSON"},
                    BadCase{"truncatedUtf8", "{\"msg\":\"\xe6\x9a\"}", "not valid JSON"},
                    BadCase{"array", "[1,2]", "expected a JSON object, got an array"},
                    BadCase{"text", R"("101")", "expected a JSON object, got a text"},
                    BadCase{"number", "101", "expected a JSON object, got a number"},
                    BadCase{"numberParam", R"({"param":101})", "member \"param\" is a number"},
                    BadCase{"objectParam", R"({"param":{"v":"101"}})", "member \"param\" is an object"},
                    BadCase{"boolMsg", R"({"msg":false})", "member \"msg\" is a boolean"},
                    BadCase{"tooDeep", R"({"x":)" + nested(16) + "}", "nested deeper than 16"},
                    BadCase{"veryDeep", nested(30000), "expected a JSON object"},
                    BadCase{"veryDeepInside", "{\"x\":" + nested(30000) + "}", "nested deeper than 16"},
                    BadCase{"overLimit",
                            R"({"msg":")" + std::string(kHostMessageMaxBytes, 'a') + R"("})", "over the limit"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(HostPayload, ExactlyTheSizeLimitIsStillRead) {
    std::string head = R"({"param":"1","msg":")", tail = R"("})";
    // The filler makes up the difference: with a limit of 65536, a head of 20 bytes and a tail of
    // 2, it is 65514 bytes long.
    std::string text = head + std::string(kHostMessageMaxBytes - head.size() - tail.size(), 'x') + tail;
    ASSERT_EQ(text.size(), kHostMessageMaxBytes);
    HostPayload p = HostPayload::parse(text, kAdFields);
    ASSERT_TRUE(p.ok()) << p.error();
    EXPECT_EQ(p.text("param"), "1");
    // Trailing whitespace is valid JSON, so the one extra byte can be refused for size alone.
    EXPECT_FALSE(HostPayload::parse(text + " ", kAdFields).ok());
}

// The value is compared only when ok is true; the zeros in the failing rows are placeholders.
struct DecimalCase {
    const char* text;
    bool ok;
    int32_t value;
};

// The accepted form is one optional sign followed by ASCII digits to the end of the text. Leading
// zeros are fine, while spaces, exponents, fractions and hex are not. The range is lopsided:
// -2147483648 fits but 2147483648 does not.
TEST(ParseDecimalInt32, AcceptsOnlyAWholeDecimalNumberThatFits) {
    const DecimalCase cases[] = {
        {"101", true, 101},         {"0", true, 0},
        {"-7", true, -7},           {"+16", true, 16},
        {"007", true, 7},           {"2147483647", true, 2147483647},
        {"-2147483648", true, INT32_MIN},
        {"", false, 0},             {"101abc", false, 0},
        {"abc101", false, 0},       {" 101", false, 0},
        {"101 ", false, 0},         {"1e2", false, 0},
        {"10.0", false, 0},         {"0x65", false, 0},
        {"-", false, 0},            {"+", false, 0},
        {"+-1", false, 0},          {"--1", false, 0},
        {"2147483648", false, 0},   {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"１０１", false, 0},  // full-width digits
    };
    for (const auto& c : cases) {
        // The starting value matches no row, so a failed parse that wrote anything, even 0, would
        // be noticed.
        int32_t out = -12345;
        EXPECT_EQ(parseDecimalInt32(c.text, out), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(out, c.ok ? c.value : -12345) << '"' << c.text << "\" must not change the result on failure";
    }
    // The table's plain C strings cannot hold a NUL, so this text is built with its length: '1',
    // '0', NUL, '1'. The literal is split because "\01" would be read as a single octal escape. A
    // parser that stopped at the NUL would wrongly accept 10.
    std::string withNul("10\0" "1", 4);
    int32_t out = 0;
    EXPECT_FALSE(parseDecimalInt32(withNul, out));
}

}  // namespace
}  // namespace cc::test
