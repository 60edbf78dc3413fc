// The host transport: outbound calls reach the backend with their arguments; inbound messages are
// checked (size, address, operation), queued and delivered in the next frame's message step, and
// nothing else of the addressed object can be reached.
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/HostProtocol.h"
#include "engine/services/host/InstallHostBridge.h"
#include "engine/services/host/ScriptedHost.h"
#include "engine/services/host/desktop/DesktopHost.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace cc::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Records every handler call. "RequreFloatIcon" stands for a handler the object has for its own
// scheduled calls, which the host must never reach.
class InboundRecorder : public Behaviour {
public:
    std::vector<std::string> seen;
    void onAdShow(const std::string& text) { seen.push_back("onAdShow " + text); }
    void onAdClose(const std::string& text) { seen.push_back("onAdClose " + text); }
    void RequreFloatIcon() { seen.push_back("RequreFloatIcon"); }
    static void describe(TypeInfo<InboundRecorder>& t) {
        t.handler("onAdShow", &InboundRecorder::onAdShow)
            .handler("onAdClose", &InboundRecorder::onAdClose)
            .handler("RequreFloatIcon", &InboundRecorder::RequreFloatIcon);
    }
};

// The engine is held by value and the other three members are plain pointers into what the
// constructor installs on it. Nothing here deletes them.
class HostBridgeTest : public testing::Test {
protected:
    // The frame at the end runs before any test body, so a test's own frame call is not the
    // engine's first.
    HostBridgeTest() {
        engine.types().add<InboundRecorder>("InboundRecorder");
        HostOptions o;
        o.host = HostKind::Scripted;
        // This value comes back from getChannel without a setResult, which the first test relies
        // on.
        o.channel = "xiaomi";
        bridge = &installHostBridge(engine, o);
        host = bridge->backendAs<ScriptedHost>();
        // The recorder must sit on the object named kHostObjectName, because messages are
        // addressed by object name. The inbound cases spell that name out as "SDKManager".
        recorder = &engine.createObject(std::string(kHostObjectName)).addBehaviour<InboundRecorder>();
        engine.frame(1.0 / 60);
    }
    Engine engine;
    HostBridge* bridge = nullptr;
    ScriptedHost* host = nullptr;
    InboundRecorder* recorder = nullptr;
};

TEST_F(HostBridgeTest, OutboundCallsReachTheBackendWithTheirArguments) {
    ASSERT_EQ(HostBridge::of(engine), bridge);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(bridge->call("getChannel"), "xiaomi");
    // A method with no prepared result answers with empty text and does not fail.
    EXPECT_EQ(bridge->call("initWaterFallBannerAd", "Banner1", "", 1200, -1), "");
    host->setResult("getWaterFallSetting", "{\"a\":1}");
    EXPECT_EQ(bridge->call("getWaterFallSetting", 1, 2), "{\"a\":1}");
    // The log keeps calls in the order made, whether or not they had a prepared result. Arguments
    // keep their kind: texts compare as std::string, including the empty one, and numbers as
    // integers.
    EXPECT_THAT(host->calls(),
                ElementsAre(HostCall{"getChannel", {}},
                            HostCall{"initWaterFallBannerAd", {std::string("Banner1"), std::string(), 1200, -1}},
                            HostCall{"getWaterFallSetting", {1, 2}}));
    // Index 1 is the banner call. Texts are quoted and numbers are not, so an empty text still
    // shows up as "".
    EXPECT_EQ(host->calls()[1].toString(), R"(initWaterFallBannerAd("Banner1", "", 1200, -1))");
}

TEST_F(HostBridgeTest, AMethodTheHostLacksFailsTheCall) {
    host->failMethod("verified");
    EXPECT_THROW(bridge->call("verified"), HostCallError);
    // The call is logged even though it threw, so a test can tell a failed call from one that was
    // not made.
    EXPECT_TRUE(host->called("verified"));
}

TEST_F(HostBridgeTest, MessagesArriveInTheNextFrameInOrder) {
    // True means the message was accepted for the queue. The handler has not run at this point, as
    // the empty recorder below shows.
    EXPECT_TRUE(host->send("onAdShow", "a"));
    EXPECT_TRUE(host->send("onAdClose", "b"));
    EXPECT_TRUE(recorder->seen.empty()) << "a message is never delivered inside the host's call";
    engine.frame(1.0 / 60);
    EXPECT_THAT(recorder->seen, ElementsAre("onAdShow a", "onAdClose b"));
}

// A row is one message: its address, operation and length in bytes, and whether it should get
// through. The name also becomes the test's name, so it must be unique and hold letters, digits or
// underscores. A null warning means the log is not checked.
struct InboundCase {
    const char* name;
    std::string object, operation;
    size_t size;
    bool delivered;
    const char* warning;
};

// GoogleTest finds this by argument lookup and prints the case name where it would otherwise dump
// the struct's bytes.
void PrintTo(const InboundCase& c, std::ostream* os) { *os << c.name; }

class HostBridgeInbound : public HostBridgeTest, public testing::WithParamInterface<InboundCase> {};

TEST_P(HostBridgeInbound, OnlyTheHostsOwnMessagesWithinTheLimitAreDelivered) {
    const auto& c = GetParam();
    // Capture starts before the send, so a warning counts whether it is written during the send or
    // in the frame after it.
    LogCapture log;
    // The content is filler, since acceptance depends on address, operation and size. The return
    // value must already agree with what the frame will deliver.
    EXPECT_EQ(host->sendTo(c.object, c.operation, std::string(c.size, 'x')), c.delivered);
    // The frame runs for refused messages too. A count of zero after it shows that the message was
    // not queued, not merely that it was late.
    engine.frame(1.0 / 60);
    EXPECT_EQ(recorder->seen.size(), c.delivered ? 1u : 0u);
    if (c.warning) {
        EXPECT_TRUE(log.contains(c.warning)) << "expected a warning containing " << c.warning;
    }
}

// The limit is inclusive: 65536 bytes arrive and 65537 do not. RequreFloatIcon is refused although
// the recorder has that handler, so having a handler is not enough. The unprintable name is four
// bytes, 'o', 'n', 0x01 and 0xFF, and the warning must show the last two as escapes.
INSTANTIATE_TEST_SUITE_P(
    Messages, HostBridgeInbound,
    testing::Values(
        InboundCase{"allowed", "SDKManager", "onAdShow", 10, true, nullptr},
        InboundCase{"atTheLimit", "SDKManager", "onAdShow", kHostMessageMaxBytes, true, nullptr},
        InboundCase{"overTheLimit", "SDKManager", "onAdShow", kHostMessageMaxBytes + 1, false,
                    "carries 65537 bytes, over the limit of 65536"},
        InboundCase{"notAHostMessage", "SDKManager", "RequreFloatIcon", 0, false,
                    "host message RequreFloatIcon for object SDKManager is not one the host may send"},
        InboundCase{"unknownOperation", "SDKManager", "onAdExplode", 2, false, "onAdExplode"},
        InboundCase{"caseMatters", "SDKManager", "onadshow", 2, false, "onadshow"},
        InboundCase{"otherObject", "GUIManager", "onAdShow", 2, false, "for object GUIManager"},
        InboundCase{"unprintableName", "SDKManager", std::string("on\x01\xff", 4), 2, false, "on\\x01\\xFF"}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(HostBridgeTest, AHostMessageWithNoSuchHandlerOnTheObjectIsLoggedAndIgnored) {
    LogCapture log;
    // Acceptance looks at the permitted operations, not at the object's handlers, so the send
    // succeeds and the gap is found at delivery.
    EXPECT_TRUE(host->send("onAdComplete", "{}"));  // allowed, but the recorder has no such handler
    engine.frame(1.0 / 60);
    EXPECT_TRUE(recorder->seen.empty());
    EXPECT_TRUE(log.contains("has no handler onAdComplete"));
}

// Four threads send 50 good messages and one forbidden one apiece, so 200 deliveries and 4
// refusals are expected.
TEST_F(HostBridgeTest, MessagesMayComeFromOtherThreads) {
    constexpr int kThreads = 4, kEach = 50;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([this, t] {
            for (int i = 0; i < kEach; ++i) bridge->receive("SDKManager", "onAdShow", std::to_string(t));
            bridge->receive("SDKManager", "forbidden", "");
        });
    // Joining first means that everything has been received before the frame delivers it.
    for (auto& th : threads) th.join();
    // Capture begins after the threads have ended, so the refusals counted below must be written
    // during the frame and not inside receive.
    LogCapture log;
    engine.frame(1.0 / 60);
    // The total alone is checked, because the order between threads is not fixed.
    EXPECT_EQ(recorder->seen.size(), size_t(kThreads * kEach));
    int refusals = 0;
    // The comparison adds 1 for a line that mentions the operation and 0 otherwise.
    for (const auto& l : log.lines()) refusals += l.find("forbidden") != std::string::npos;
    EXPECT_EQ(refusals, kThreads);
}

TEST(HostBridgeInstall, PicksTheBackendTheOptionsName) {
    {
        Engine engine;
        // Before installation the lookup gives null, so callers can test for a bridge.
        EXPECT_EQ(HostBridge::of(engine), nullptr);
        HostBridge& b = installHostBridge(engine, HostOptions::fromFlags("desktop", "huawei", "", false));
        EXPECT_NE(b.backendAs<DesktopHost>(), nullptr);
        EXPECT_EQ(b.call("getChannel"), "huawei");
        // An engine takes one bridge, and a second install throws. The other backend below
        // therefore gets an engine of its own.
        EXPECT_THROW(installHostBridge(engine, {}), std::logic_error);
    }
    {
        Engine engine;
        // The second argument is the channel, so "desktop" here does not choose the backend;
        // "scripted" does.
        HostBridge& b = installHostBridge(engine, HostOptions::fromFlags("scripted", "desktop", "close", true));
        EXPECT_NE(b.backendAs<ScriptedHost>(), nullptr);
        EXPECT_TRUE(b.options().demo);
        EXPECT_EQ(b.options().ads, AdsAnswer::Close);
    }
}

TEST(HostOptions, FlagsAreCheckedAndNamedInTheError) {
    // An empty ads flag is valid and selects Person, while unknown text is refused.
    EXPECT_EQ(HostOptions::fromFlags("desktop", "desktop", "", false).ads, AdsAnswer::Person);
    EXPECT_EQ(HostOptions::fromFlags("desktop", "x", "complete", false).ads, AdsAnswer::Complete);
    EXPECT_EQ(HostOptions::fromFlags("desktop", "x", "fail", false).ads, AdsAnswer::Fail);
    // The exception is caught by hand because its text is checked. Without the ADD_FAILURE after
    // the call, a missing exception would let the test pass.
    try {
        HostOptions::fromFlags("android", "x", "", false);
        ADD_FAILURE() << "an unknown host must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("--host needs desktop, scripted or jni, got \"android\""));
    }
    try {
        HostOptions::fromFlags("desktop", "x", "watch", false);
        ADD_FAILURE() << "an unknown ads answer must be refused";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("--ads needs complete, close or fail, got \"watch\""));
    }
}

}  // namespace
}  // namespace cc::test
