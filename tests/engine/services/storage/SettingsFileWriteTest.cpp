// A save written straight into kept memory is byte for byte the file the JSON writer makes, and
// saving again costs no allocation.
#include "engine/services/storage/SettingsFile.h"

#include <climits>

#include <gtest/gtest.h>

#include "engine/AllocationProbe.h"

namespace cc::test {
namespace {

struct ValuesCase {
    const char* name;
    SettingsValues values;
};

void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.name; }

class SettingsFileWrite : public testing::TestWithParam<ValuesCase> {};

TEST_P(SettingsFileWrite, IsTheFileTheJsonWriterMakes) {
    const SettingsValues& values = GetParam().values;
    std::string out = "what the buffer held before";
    encodeSettingsFile(values, out);
    EXPECT_EQ(out, encodeSettingsFile(values));
    DecodedSettings read = decodeSettingsFile(out);
    ASSERT_TRUE(read.values) << read.problem;
    EXPECT_EQ(*read.values, values);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SettingsFileWrite,
    testing::Values(ValuesCase{"empty", {}},
                    ValuesCase{"oneNumber", {{"COIN", 2000}}},
                    ValuesCase{"numbersAndTexts",
                               {{"0BESTSCORE", 5381}, {"COIN", -7}, {"curDayKey", "2024/5/1"}, {"low", INT_MIN},
                                {"high", INT_MAX}, {"blank", ""}, {"spaced key", "a b,c:{}[]"}}},
                    // Texts the writer must escape or check go through it as they always did.
                    ValuesCase{"escaped", {{"quote\"d", "back\\slash"}, {"line", "a\nb\t\x01"}}},
                    ValuesCase{"unicode", {{"名字", "暂无广告资源"}, {"COIN", 1}}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(SettingsFileWrite, SavingAgainIntoKeptMemoryCostsNoAllocation) {
    CC_NEEDS_ALLOCATION_COUNT();
    SettingsValues values = {{"0BESTSCORE", 5381}, {"COIN", 53}, {"curDayKey", "2024/5/1"}, {"unlocked", 1}};
    std::string out;
    encodeSettingsFile(values, out);
    AllocationProbe probe;
    values["COIN"] = 9999;
    encodeSettingsFile(values, out);
    EXPECT_EQ(probe.count(), 0u);
}

}  // namespace
}  // namespace cc::test
