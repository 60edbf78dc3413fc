// Event lines reach the sink the app installs, exactly as they would be printed, and the sink that
// was there before comes back when it goes; with no sink, the line goes to stdout unchanged.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/services/events/EventLine.h"
#include "engine/services/events/EventSink.h"

namespace cc {
namespace {

class RecordingSink : public EventSink {
public:
    void onEvent(const std::string& name, const std::string& line) override { events.emplace_back(name, line); }
    std::vector<std::pair<std::string, std::string>> events;
};

TEST(EventLine, EveryPrintReachesTheInstalledSinkAndTheOldOneComesBack) {
    RecordingSink outer, inner;
    EventSink* before = setEventSink(&outer);
    EventLine("round_end").field("damage", 12).field("map", "雪山 \"A\"").print();
    EXPECT_EQ(setEventSink(&inner), &outer);
    EventLine("reset").print();
    EXPECT_EQ(setEventSink(&outer), &inner);
    EventLine("timeout").print();
    setEventSink(before);

    using Events = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(outer.events, (Events{{"round_end", R"({"event":"round_end","damage":12,"map":"雪山 \"A\""})"},
                                    {"timeout", R"({"event":"timeout"})"}}));
    EXPECT_EQ(inner.events, (Events{{"reset", R"({"event":"reset"})"}}));
}

TEST(EventLine, WithoutASinkTheLineGoesToStdout) {
    EventSink* before = setEventSink(nullptr);
    testing::internal::CaptureStdout();
    EventLine("count").field("coins", 3).field("names", std::vector<std::string>{"a", "b"}).print();
    std::string out = testing::internal::GetCapturedStdout();
    setEventSink(before);
    EXPECT_EQ(out, "{\"event\":\"count\",\"coins\":3,\"names\":[\"a\",\"b\"]}\n");
}

}  // namespace
}  // namespace cc
