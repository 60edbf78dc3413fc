// The process's age, counted from the kernel's record of its start: the start field read out of a
// /proc stat line whatever the command is called, and the start placed inside its clock tick.
#include "engine/platform/ProcessAge.h"

#include <gtest/gtest.h>

namespace cc::test {
namespace {

TEST(ProcessAge, ReadsTheStartFieldWhateverTheCommandName) {
    const std::string after = " S 1 1234 1234 0 -1 4194560 1101 0 0 0 12 3 0 0 20 0 1 0 2087925 9363456 848";
    const struct {
        std::string line;
        std::optional<long long> ticks;
    } cases[] = {
        {"1234 (crashcourse)" + after, 2087925},
        {"1234 (a b) (c)" + after, 2087925},     // brackets and spaces inside the name
        {"1234 (x) y)" + after, 2087925},         // only the last bracket ends the name
        {"1234 (crashcourse) S 1 1234 1234", std::nullopt},  // cut short
        {"1234 crashcourse" + after, std::nullopt},          // no bracket at all
        {"1234 (cc) S 1 1234 1234 0 -1 4194560 1101 0 0 0 12 3 0 0 20 0 1 0 20879x 9363456", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ProcessAge::startTicks(c.line), c.ticks) << c.line;
}

TEST(ProcessAge, PlacesTheStartWithinItsTick) {
    const struct {
        double mainAt, cpu, expected;
    } cases[] = {
        {100.015, 0.010, 100.005},  // ran on a CPU all the way to main
        {100.050, 0.001, 100.010},  // waited long before main: no later than the tick's end
        {100.004, 0.009, 100.000},  // more CPU than wall time (a busy parent): no earlier than the tick
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ProcessAge::placeStart(100.0, 0.010, c.mainAt, c.cpu), c.expected, 1e-9) << c.mainAt << " " << c.cpu;
}

TEST(ProcessAge, CountsFromTheStartOfThisProcess) {
    ProcessAge::noteMainEntry();
    std::optional<double> first = ProcessAge::milliseconds();
    ASSERT_TRUE(first.has_value());
    EXPECT_GE(*first, 0.0);
    EXPECT_GE(*ProcessAge::milliseconds(), *first);
}

}  // namespace
}  // namespace cc::test
