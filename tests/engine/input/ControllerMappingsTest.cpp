// Reading a gamecontrollerdb.txt: good mappings are kept as they stand, each bad line is refused
// with its number and the reason while the lines around it still count, comments and blank lines
// are skipped, and a file over the size limit is refused whole.
#include <gtest/gtest.h>

#include "engine/input/ControllerMappings.h"

namespace cc::test {
namespace {

const std::string kGood =
    "030000005e0400008e02000014010000,Pad One,a:b0,b:b1,x:b2,y:b3,start:b7,dpup:h0.1,leftx:a0,lefty:a1~,"
    "+righty:+a4,platform:Linux,";

TEST(ControllerMappingsTest, KeepsGoodLinesAndNamesEachRefusedOne) {
    struct Case {
        std::string line;
        std::string reason;  // a piece of the reason given; empty when the line is good
    };
    const Case cases[] = {
        {kGood, ""},
        {"xinput,XInput Pad,a:b0,b:b1,", ""},
        {"030000005e0400008e02000014010000,Pad,a:b0", ""},  // no trailing comma
        {"0300005e04,Short GUID,a:b0,", "GUID"},
        {"zz0000005e0400008e02000014010000,Not hex,a:b0,", "GUID"},
        {"030000005e0400008e02000014010000, ,a:b0,", "no name"},
        {"030000005e0400008e02000014010000", "GUID,name"},
        {"030000005e0400008e02000014010000,Pad,platform:Linux,", "binds no button"},
        {"030000005e0400008e02000014010000,Pad,a:b0,,b:b1", "empty field"},
        {"030000005e0400008e02000014010000,Pad,jump:b0,", "\"jump\""},
        {"030000005e0400008e02000014010000,Pad,a:q0,", "\"q0\""},
        {"030000005e0400008e02000014010000,Pad,a:h1,", "\"h1\""},
        {"030000005e0400008e02000014010000,Pad,a,", "no ':'"},
        {"030000005e0400008e02000014010000,Pad,platform:,a:b0", "no value"},
        {"030000005e0400008e02000014010000,Pa\x01"
         "d,a:b0,",
         "control character"},
        {kGood + std::string(ControllerMappings::kMaxLineBytes, 'x'), "longer than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 80));
        // The line sits between a comment and a good line: only it may be refused.
        const ControllerMappings m = ControllerMappings::read("# pads\n\n" + c.line + "\r\n" + kGood + "\n");
        EXPECT_TRUE(m.fileError.empty());
        if (c.reason.empty()) {
            EXPECT_TRUE(m.refused.empty()) << m.refused[0].reason;
            ASSERT_EQ(m.accepted.size(), 2u);
            EXPECT_EQ(m.accepted[0], c.line);
        } else {
            ASSERT_EQ(m.refused.size(), 1u);
            EXPECT_EQ(m.refused[0].line, 3);
            EXPECT_NE(m.refused[0].reason.find(c.reason), std::string::npos) << m.refused[0].reason;
            EXPECT_EQ(m.accepted, std::vector<std::string>{kGood});
        }
    }
}

TEST(ControllerMappingsTest, RefusesAFileOverTheSizeLimitWhole) {
    std::string big;
    while (big.size() <= ControllerMappings::kMaxBytes) big += kGood + "\n";
    const ControllerMappings m = ControllerMappings::read(big);
    EXPECT_NE(m.fileError.find("larger than"), std::string::npos);
    EXPECT_TRUE(m.accepted.empty());
}

}  // namespace
}  // namespace cc::test
