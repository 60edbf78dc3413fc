// The game's calendar: dates read and written as "yyyy/M/d", anything else refused, and a fixed
// date standing in for the system clock.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/services/clock/Clock.h"

namespace cc {
namespace {

// Parses a table of texts and writes the accepted ones back, then drives one engine's Clock
// through a fixed date and its release. The system date is read first, because it is the value the
// clock must return to at the end.
TEST(Clock, ReadsOnlyRealDatesInTheStoredForm) {
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"2026/1/5", true},    {"2026/12/31", true}, {"2024/2/29", true},  {"2025/2/29", false},
        {"2026/4/31", false},  {"2026/13/1", false}, {"2026/0/10", false}, {"2026/01/05", false},
        {"26/1/5", false},     {"2026-1-5", false},  {"2026/1/5/", false}, {"2026/1/", false},
        {"", false},           {"0", false},         {"2026/1/5x", false}, {" 2026/1/5", false},
    };
    for (const Case& c : cases) {
        std::optional<CalendarDate> d = parseDate(c.text);
        EXPECT_EQ(d.has_value(), c.valid) << c.text;
        // An accepted text has to survive the round trip unchanged, so a padded 2026/01/05 must be
        // refused: it would come back as 2026/1/5.
        if (d) {
            EXPECT_EQ(formatDate(*d), c.text) << "written back the same";
        }
    }
}

TEST(Clock, AFixedDateStandsInForTheSystemClockUntilReleased) {
    Engine engine;
    Clock& clock = Clock::of(engine);
    CalendarDate system = clock.today();
    EXPECT_TRUE(parseDate(formatDate(system))) << "the system date is a real date";
    clock.setDate(CalendarDate{2027, 1, 2});
    EXPECT_EQ(Clock::of(engine).todayText(), "2027/1/2");
    clock.setDate(std::nullopt);
    EXPECT_EQ(clock.today(), system);
}

}  // namespace
}  // namespace cc
