// The JNI host against a real Java VM: every host method reaches the Java bridge with its
// arguments (texts as the very UTF-16 units they stand for), the stand-in's answers come back in
// the next frame's message step as UTF-8, errors on either side are host call errors the game can
// read, and ten thousand answers from four Java threads all arrive once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <thread>

#include "AdNetworkStandIn.h"
#include "engine/scene/Engine.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/HostProtocol.h"
#include "engine/services/host/jni/JavaRuntime.h"
#include "engine/services/host/jni/JniHost.h"
#include "engine/services/host/jni/JniMethodTable.h"

namespace cc::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Records every message the host may send, as "operation json".
class InboundRecorder : public Behaviour {
public:
    std::vector<std::string> seen;
    // A handler is passed the JSON alone, so the operation's name has to come from the template
    // index: each N gives a separate function that knows which name to write.
    template <size_t N>
    void record(const std::string& json) {
        seen.push_back(std::string(kHostInboundOperations[N]) + " " + json);
    }
    // Registers one record<N> for each inbound operation, so messages of different kinds land in
    // one list in the order they arrive, and an unexpected one shows up in the comparison.
    static void describe(TypeInfo<InboundRecorder>& t) {
        add(t, std::make_index_sequence<kHostInboundOperations.size()>());
    }

private:
    // The fold expands to one registration per index; the cast to Handler selects the
    // instantiation whose address is taken.
    template <size_t... N>
    static void add(TypeInfo<InboundRecorder>& t, std::index_sequence<N...>) {
        using Handler = void (InboundRecorder::*)(const std::string&);
        (t.handler(kHostInboundOperations[N].data(), Handler(&InboundRecorder::record<N>)), ...);
    }
};

class JniHostTest : public testing::Test {
protected:
    // A test of the plain fixture gets these defaults; a derived fixture passes its own. The
    // channel name mixes Chinese and an emoji, so reading it back also checks text coming from
    // Java.
    explicit JniHostTest(const char* answer = "complete", const char* timing = "at-once")
        : standIn("小米🎮", answer, timing) {
        engine.types().add<InboundRecorder>("InboundRecorder");
        bridge = &engine.addSystem<HostBridge>(engine, std::make_unique<JniHost>(*runningJavaRuntime()), HostOptions{});
        recorder = &engine.createObject(std::string(kHostObjectName)).addBehaviour<InboundRecorder>();
        engine.frame(1.0 / 60);
    }
    // Clearing first drops what earlier frames left, so the result holds just the messages
    // delivered during this one frame.
    std::vector<std::string> answersOfNextFrame() {
        recorder->seen.clear();
        engine.frame(1.0 / 60);
        return recorder->seen;
    }

    AdNetworkStandIn standIn;
    Engine engine;
    HostBridge* bridge = nullptr;
    InboundRecorder* recorder = nullptr;
};

// Texts the bridge must carry unchanged: Chinese, an emoji outside the Basic Multilingual Plane (a
// surrogate pair in Java, four bytes in UTF-8), an embedded NUL, and broken UTF-8.
const std::string kChinese = "金币翻倍";               // \u91d1\u5e01\u7ffb\u500d
// U+1F381 less 0x10000 is 0xF381: its top ten bits, 0x3C, give D83C and its low ten bits, 0x381,
// give DF81.
const std::string kEmoji = "礼物🎁";                    // \u793c\u7269\ud83c\udf81
// The length is given because building the string from the bare literal would stop at the NUL and
// leave just "a".
const std::string kWithNul("a\0b", 3);                 // a\u0000b
// C0 80 and ED A0 BD must each come out as one U+FFFD, with the y between them kept. The y can
// follow the escape directly because it is no hex digit.
const std::string kBroken = "x\xC0\x80y\xED\xA0\xBD";  // an overlong NUL and a UTF-8 surrogate

TEST_F(JniHostTest, EveryHostMethodReachesJavaWithItsArguments) {
    std::vector<std::string> expected;
    EXPECT_EQ(bridge->call("getChannel"), "小米🎮");
    expected.push_back("getChannel()");
    bridge->call("initWaterFallBannerAd", kChinese, "", 1200, -1);
    // In a raw string the escapes stay plain characters, six to a unit, which is how the log
    // spells units outside ASCII.
    expected.push_back(R"(initWaterFallBannerAd("\u91d1\u5e01\u7ffb\u500d", "", 1200, -1))");
    for (const char* init :
         {"initWaterFallPatchAd", "initWaterFallRewardAd", "initWaterFallFloatIconAd", "initWaterFallInterstitialAd"}) {
        bridge->call(init, "Unit", "x", 7, 0);
        expected.push_back(std::string(init) + R"(("Unit", "x", 7, 0))");
    }
    bridge->call("showToast", kEmoji);
    expected.push_back(R"(showToast("\u793c\u7269\ud83c\udf81"))");
    bridge->call("showToast", kWithNul);
    expected.push_back(R"(showToast("a\u0000b"))");
    bridge->call("showToast", kBroken);
    expected.push_back(R"(showToast("x\ufffdy\ufffd"))");
    bridge->call("showPrivacyDialog", 1);
    expected.push_back("showPrivacyDialog(1)");
    bridge->call("onQuitGame");
    expected.push_back("onQuitGame()");
    bridge->call("jump", 2);
    expected.push_back("jump(2)");
    bridge->call("tdEvent", "level_end", kChinese);
    expected.push_back(R"(tdEvent("level_end", "\u91d1\u5e01\u7ffb\u500d"))");
    bridge->call("pay", kEmoji, "desc", 600, 3);
    expected.push_back(R"(pay("\u793c\u7269\ud83c\udf81", "desc", 600, 3))");
    bridge->call("verified");
    expected.push_back("verified()");
    // The ad methods come from the host's own table, so one added there is called here too.
    // Methods of no ad kind are skipped, except showSplashAd, which is let through by name.
    for (const JniMethod& m : jniMethods()) {
        if (adMethodOf(m.name).kind == AdKind::None && std::string(m.name) != "showSplashAd") continue;
        // An empty args string means no parameters; an ad method that has parameters is given a
        // single number.
        if (*m.args) {
            bridge->call(m.name, 1234);
            expected.push_back(std::string(m.name) + "(1234)");
        } else {
            bridge->call(m.name);
            expected.push_back(std::string(m.name) + "()");
        }
    }
    std::ostringstream all;
    for (size_t i = 0; i < expected.size(); ++i) all << (i ? "\n" : "") << expected[i];
    EXPECT_EQ(standIn.recordedCalls(), all.str());
}

TEST_F(JniHostTest, AnswersComeBackInTheNextFramesMessageStepAsUtf8) {
    bridge->call("showWaterFallRewardAd", 101);
    EXPECT_TRUE(recorder->seen.empty()) << "an answer is never delivered inside the host's call";
    EXPECT_THAT(answersOfNextFrame(),
                ElementsAre(R"(onAdShow {"type":"RewardVideo","param":"101","msg":"shown"})",
                            R"(onAdComplete {"type":"RewardVideo","param":"101","msg":"watched"})",
                            R"(onAdClose {"type":"RewardVideo","param":"101","msg":"closed"})"));
    bridge->call("showWaterFallBannerAd", 1200);
    bridge->call("closeWaterFallBannerAd", 1200);
    bridge->call("closeWaterFallBannerAd", 1200);  // closed already: no second answer
    bridge->call("showSplashAd");
    EXPECT_THAT(answersOfNextFrame(), ElementsAre(R"(onAdShow {"type":"Banner","param":"1200","msg":"shown"})",
                                                  R"(onAdClose {"type":"Banner","param":"1200","msg":"closed"})",
                                                  R"(onAdShow {"type":"Interstitial","param":"","msg":"shown"})",
                                                  R"(onAdClose {"type":"Interstitial","param":"","msg":"closed"})"));
    // The answer's msg is the first text sent and its param the last number, so one check takes
    // the text to Java and back.
    bridge->call("pay", kEmoji + kChinese, "", 600, 3);
    EXPECT_THAT(answersOfNextFrame(), ElementsAre(R"(paySuccess {"param":"3","msg":"礼物🎁金币翻倍"})"));
}

class JniHostFailingAds : public JniHostTest {
protected:
    JniHostFailingAds() : JniHostTest("fail", "at-once") {}
};

TEST_F(JniHostFailingAds, AFailedAdAndAFailedPaymentAreAnswered) {
    bridge->call("showWaterFallInterstitialAd", 16);
    bridge->call("pay", "p", "", 1, 9);
    EXPECT_THAT(answersOfNextFrame(), ElementsAre(R"(onAdFailed {"type":"Interstitial","param":"16","msg":"no fill"})",
                                                  R"(payFailed {"param":"9","msg":"p"})"));
}

TEST_F(JniHostTest, WhatCannotBeCalledIsAHostCallErrorAndTheHostGoesOn) {
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* says;
    };
    const Case cases[] = {
        {"no such method", [&] { bridge->call("getWaterFallSetting", 1, 2); },
         "the JNI host has no method getWaterFallSetting"},
        {"wrong arguments", [&] { bridge->call("showToast", 5); },
         "host method showToast takes (text), not showToast(5)"},
        {"too few arguments", [&] { bridge->call("pay", "a", "b", 1); }, "takes (text, text, number, number)"},
        {"Java throws",
         [&] {
             AdNetworkStandIn::uninstall();
             bridge->call("getChannel");
         },
         "host method getChannel failed in Java: java.lang.IllegalStateException: no HostApp is installed"},
        {"a thread Java does not know",
         [&] {
             // An exception that left the thread's function would end the process, so it is kept
             // here and thrown again on the test's thread. The join comes first, which makes
             // reading it free of a race.
             std::exception_ptr thrown;
             std::thread([&] {
                 try {
                     bridge->call("getChannel");
                 } catch (...) {
                     thrown = std::current_exception();
                 }
             }).join();
             if (thrown) std::rethrow_exception(thrown);
         },
         "host method getChannel called from a thread the Java VM is not attached to"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.call();
            ADD_FAILURE() << "no error";
        } catch (const HostCallError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.says));
        }
        AdNetworkStandIn again("desktop", "complete", "at-once");
        EXPECT_EQ(bridge->call("getChannel"), "desktop");
    }
}

// A phone's game thread never returns to Java, so a local reference a call forgot would pile up
// there; -Xcheck:jni reports that as a warning, which fails the test binary.
TEST_F(JniHostTest, ThousandsOfCallsLeaveNoLocalReferenceBehind) {
    // Each round mixes a text returned, texts sent, answers delivered by a frame and a call
    // refused for its arguments, so a reference kept on one of these paths would add up 3000
    // times.
    for (int i = 0; i < 3000; ++i) {
        bridge->call("getChannel");
        bridge->call("pay", kEmoji, kChinese, i, i);
        bridge->call("showWaterFallRewardAd", 101);
        engine.frame(1.0 / 60);
        try {
            bridge->call("showToast", 1);
        } catch (const HostCallError&) {
        }
    }
    AdNetworkStandIn::uninstall();
    for (int i = 0; i < 100; ++i) EXPECT_THROW(bridge->call("verified"), HostCallError);
}

// Reads the number after "param":" (9 characters, hence the offset); atoi stops at the closing
// quote, so "1200" gives 1200. A message without a param gives -1, which the caller's range check
// rejects.
int placementOf(const std::string& answer) {
    size_t at = answer.find("\"param\":\"");
    return at == std::string::npos ? -1 : std::atoi(answer.c_str() + at + 9);
}

TEST_F(JniHostTest, TenThousandAnswersFromFourJavaThreadsArriveOnceEach) {
    constexpr int kThreads = 4, kEach = 2500;
    // flood returns how many answers the host accepted; here that must be all 4 * 2500 = 10000.
    EXPECT_EQ(AdNetworkStandIn::flood(kThreads, kEach), kThreads * kEach);
    std::vector<std::string> seen = answersOfNextFrame();
    ASSERT_EQ(seen.size(), size_t(kThreads * kEach));
    std::set<int> placements;
    std::vector<int> lastOfThread(kThreads, -1);
    for (const std::string& s : seen) {
        int p = placementOf(s);
        // This has to stop the test before p / kEach is used as an index. Each thread owns a block
        // of 2500 numbers, so 7600 belongs to thread 3.
        ASSERT_TRUE(p >= 0 && p < kThreads * kEach) << s;
        EXPECT_TRUE(placements.insert(p).second) << "twice: " << s;
        // Order is checked within a thread only, since the four may interleave freely. Starting
        // from -1 lets placement 0 pass as the first.
        EXPECT_GT(p, lastOfThread[p / kEach]) << "out of its thread's order: " << s;
        lastOfThread[p / kEach] = p;
    }
    EXPECT_EQ(placements.size(), size_t(kThreads * kEach));
    // One message step must have emptied the queue, leaving nothing for a later frame.
    EXPECT_TRUE(answersOfNextFrame().empty());
}

// Uses no fixture, because the fixture would already have a host open when the first flood is
// sent.
TEST(JniHostLifetime, AnswersSentWithNoHostOpenAreRefusedAndASecondHostWaitsForTheFirst) {
    EXPECT_EQ(AdNetworkStandIn::flood(1, 3), 0) << "no host yet";
    {
        JniHost first(*runningJavaRuntime());
        // The refused second host must also leave the first one working, which the flood after it
        // shows.
        EXPECT_THROW(JniHost second(*runningJavaRuntime()), std::logic_error);
        EXPECT_EQ(AdNetworkStandIn::flood(1, 3), 3);
    }
    EXPECT_EQ(AdNetworkStandIn::flood(2, 3), 0) << "the host has ended";
    // Can open only because the block above has ended and destroyed the first host.
    JniHost next(*runningJavaRuntime());
    EXPECT_EQ(AdNetworkStandIn::flood(1, 1), 1);
}

}  // namespace
}  // namespace cc::test
