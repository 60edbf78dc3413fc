// A map's records: a scored round beats only what it did better, the records it beat are stored
// under the map's own keys and announced, they are there in the next run, and a damaged settings
// file is set aside, records and all, with the game starting from none.
#include <gtest/gtest.h>

#include <filesystem>

#include "../storage/StoreFixture.h"
#include "game/scoring/MapRecords.h"

namespace cc::test {
namespace {

RoundFigures round(int headHit, float airTime, int bones, int total, const std::string& vehicle = "") {
    RoundFigures f;
    f.parts[0] = {1, headHit, headHit, 0};
    f.parts[8] = {1, headHit / 2, headHit / 2, bones};
    f.airTime = airTime;
    f.bones = bones;
    f.total = total;
    f.vehicle = vehicle;
    return f;
}

std::vector<std::string> captions(const std::vector<NewRecord>& records) {
    std::vector<std::string> out;
    for (const NewRecord& r : records) out.push_back(r.caption);
    return out;
}

class MapRecordsTest : public StoreFixture {};

TEST_F(MapRecordsTest, ARoundBeatsOnlyWhatItDidBetterAndTheRecordsStayForTheNextRun) {
    EXPECT_EQ(
        MapRecords::keep(3, round(400, 2.5f, 3, 5000), true),
        (std::vector<NewRecord>{
            {"总分", "5000"}, {"最大撞击", "400"}, {"最长滞空", "2.5 秒"}, {"最多骨折", "3"}, {"步行 最高分", "5000"}}))
        << "the first round on a map sets them all";

    // A harder hit and a better total on a vehicle; less air time and fewer bones.
    EXPECT_EQ(captions(MapRecords::keep(3, round(650, 1.0f, 2, 4000, "推土机"), false)),
              (std::vector<std::string>{"最大撞击", "推土机 最高分"}));
    EXPECT_TRUE(MapRecords::keep(3, round(650, 2.5f, 3, 3000, "推土机"), false).empty()) << "a tie beats nothing";

    const auto later = reopened();
    EXPECT_EQ(later->getInt("3BESTHIT"), 650);
    EXPECT_EQ(later->getInt("3BESTAIRTIME"), 250);
    EXPECT_EQ(later->getInt("3MOSTBONES"), 3);
    EXPECT_EQ(later->getInt("3BESTSCORE步行"), 5000);
    EXPECT_EQ(later->getInt("3BESTSCORE推土机"), 4000);
    EXPECT_FALSE(later->hasKey("3BESTSCORE")) << "the map's best total is the score keeper's";
    EXPECT_FALSE(later->hasKey("0BESTHIT")) << "another map keeps its own";

    const MapRecords shown = MapRecords::read(3, "推土机");
    EXPECT_EQ(shown.vehicleTotal, 4000);
    EXPECT_EQ(shown.cardText(), "撞击 650  滞空 2.5秒  骨折 3");
    EXPECT_EQ(MapRecords::read(4, "").cardText(), "") << "a map without records shows none";
}

// The records are kept in the store like every other key: a damaged file is set aside, and the
// game starts from the last good save, records included.
TEST_F(MapRecordsTest, ADamagedSettingsFileIsSetAsideAndTheRecordsComeBackFromTheLastGoodSave) {
    MapRecords::keep(2, round(300, 1.5f, 2, 2000), true);
    writeText(dir / "settings.json", "{\"version\": 1, \"values\": {\"2BESTHIT\": 3");
    const auto later = reopened();
    EXPECT_EQ(later->getInt("2BESTHIT"), 300);
    bool setAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        setAside |= entry.path().filename().string().starts_with("settings.json.damaged-");
    EXPECT_TRUE(setAside) << "the damaged file is kept beside, not lost";
}

}  // namespace
}  // namespace cc::test
