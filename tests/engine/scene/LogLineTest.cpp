// A log line built in kept memory reads exactly as the same parts joined into a new text would,
// and building the next line of no greater length allocates nothing.
#include "engine/scene/Log.h"

#include <climits>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/AllocationProbe.h"

namespace cc::test {
namespace {

TEST(LogLine, JoinsTextsAndWholeNumbersAsTheyRead) {
    LogLine line(16);
    const std::string placement = "10001";
    EXPECT_EQ(line.join("显示贴片", 10001), "显示贴片10001");
    EXPECT_EQ(line.join("KQgorve_onAdFailed:", placement), "KQgorve_onAdFailed:10001") << "the last line is replaced";
    EXPECT_EQ(line.join("Type: ", std::string_view("Null"), " Param: ", -7), "Type: Null Param: -7");
    EXPECT_EQ(line.join(INT_MIN, "/", int64_t(INT64_MAX), "/", uint32_t(UINT32_MAX)),
              "-2147483648/9223372036854775807/4294967295");
    EXPECT_EQ(line.join(), "");
    std::string longer(300, 'x');
    EXPECT_EQ(line.join(longer, 1), longer + "1") << "a line longer than the room set aside still reads whole";
}

TEST(LogLine, ALineNoLongerThanTheRoomCostsNoAllocation) {
    CC_NEEDS_ALLOCATION_COUNT();
    LogLine line;
    const std::string json = R"({"msg":"no fill","param":"1200","type":"Banner"})";
    AllocationProbe probe;
    for (int i = 0; i < 5; ++i) {
        line.join("OnAdRequest------Type: ", "ShowWaterFallBanner", " Param: ", 1200 + i);
        line.join("KQgorve_onAdFailed:", json);
    }
    EXPECT_EQ(probe.count(), 0u);
}

}  // namespace
}  // namespace cc::test
