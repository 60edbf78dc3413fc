// An ad request and its answer, made again and again in play: the request going out, the host's
// callback queued, delivered to the host object and read there cost no allocation once the game
// has started.
#include "engine/scene/Engine.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/HostPayload.h"
#include "engine/services/host/HostProtocol.h"
#include "engine/services/host/InstallHostBridge.h"

#include <gtest/gtest.h>

#include "engine/AllocationProbe.h"

namespace cc::test {
namespace {

constexpr double kFrame = 1.0 / 60;

// Reads the placement of every ad callback, as the game's bridge object does.
class PlacementReader : public Behaviour {
public:
    int answers = 0;
    bool allForThePlacement = true;
    void read(const std::string& json) {
        static constexpr std::string_view kParam[] = {"param"};
        HostPayload p = HostPayload::parse(json, kParam);
        ++answers;
        allForThePlacement = allForThePlacement && p.ok() && p.text("param") == "1200";
    }
    static void describe(TypeInfo<PlacementReader>& t) {
        t.handler("onAdShow", &PlacementReader::read)
            .handler("onAdClose", &PlacementReader::read)
            .handler("onAdFailed", &PlacementReader::read)
            .handler("onAdComplete", &PlacementReader::read);
    }
};

struct RoundTrip {
    const char* name;
    AdsAnswer ads;
    const char* method;
    const char* closer;  // made after each request when not null
    int answersEach;
};

void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

class HostRoundTripMemory : public testing::TestWithParam<RoundTrip> {};

TEST_P(HostRoundTripMemory, CostsNoAllocationAfterTheFirstFrames) {
    CC_NEEDS_ALLOCATION_COUNT();
    const RoundTrip& c = GetParam();
    Engine engine;
    engine.types().add<PlacementReader>("PlacementReader");
    HostOptions options;
    options.ads = c.ads;
    HostBridge& bridge = installHostBridge(engine, options);
    auto& reader = engine.createObject(std::string(kHostObjectName)).addBehaviour<PlacementReader>();
    engine.frame(kFrame);
    HostCall request{c.method, {1200}}, closing{c.closer ? c.closer : "", {1200}};

    for (int round = 1; round <= 3; ++round) {
        AllocationProbe probe;
        bridge.call(request);
        if (c.closer) bridge.call(closing);
        engine.frame(kFrame);
        EXPECT_EQ(probe.count(), 0u) << "round " << round;
    }
    EXPECT_EQ(reader.answers, 3 * c.answersEach);
    EXPECT_TRUE(reader.allForThePlacement);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, HostRoundTripMemory,
    testing::Values(RoundTrip{"bannerWithNoFill", AdsAnswer::Person, "showWaterFallBannerAd", nullptr, 1},
                    RoundTrip{"interstitialWithNoFill", AdsAnswer::Person, "showWaterFallInterstitialAd", nullptr, 1},
                    RoundTrip{"rewardWatchedAtOnce", AdsAnswer::Complete, "showWaterFallRewardAd", nullptr, 3},
                    RoundTrip{"rewardFailedAtOnce", AdsAnswer::Fail, "showWaterFallRewardAd", nullptr, 1},
                    RoundTrip{"bannerShownAndClosed", AdsAnswer::Complete, "showWaterFallBannerAd",
                              "closeWaterFallBannerAd", 2}),
    [](const auto& tc) { return std::string(tc.param.name); });

}  // namespace
}  // namespace cc::test
