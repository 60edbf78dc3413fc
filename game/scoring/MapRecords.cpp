/*
 * Reads a map's stored records, compares a finished round with them and words the results for the
 * player. Every value goes through a key from StoredKeys, and the vehicle total has a key of its
 * own per map and vehicle. Without a settings store the records read as 0, so any positive figure
 * still counts as beaten and is returned, though nothing is written.
 */
#include "game/scoring/MapRecords.h"

#include <algorithm>
#include <cmath>

#include "engine/services/storage/SettingsStore.h"
#include "game/scoring/NumberText.h"
#include "game/storage/StoredKeys.h"

namespace {

int readInt(const std::string& key) {
    const cc::SettingsStore* store = StoredKeys::store();
    return store ? store->getInt(key, 0) : 0;
}

std::string secondsText(int hundredths) { return floatText(float(hundredths) / 100) + " 秒"; }

std::string vehicleCaption(const std::string& vehicle) {
    return (vehicle.empty() ? std::string("步行") : vehicle) + " 最高分";
}

}  // namespace

int biggestHitOf(const RoundFigures& round) {
    int biggest = 0;
    for (const PartInjury& part : round.parts) biggest = std::max(biggest, part.worst);
    return biggest;
}

MapRecords MapRecords::read(int map, const std::string& vehicle) {
    MapRecords r;
    r.biggestHit = readInt(StoredKeys::bestHitKey(map));
    r.airHundredths = readInt(StoredKeys::bestAirTimeKey(map));
    r.mostBones = readInt(StoredKeys::mostBonesKey(map));
    r.vehicleTotal = readInt(StoredKeys::vehicleBestScoreKey(map, vehicle));
    return r;
}

std::vector<NewRecord> MapRecords::keep(int map, const RoundFigures& round, bool beatBestTotal) {
    const MapRecords old = read(map, round.vehicle);
    std::vector<NewRecord> beaten;
    if (beatBestTotal) beaten.push_back({"总分", std::to_string(round.total)});
    cc::SettingsStore* store = StoredKeys::store();
    // Strictly greater wins, so equalling a record, or scoring 0 against an empty one, reports
    // nothing.
    const auto beat = [&](int now, int record, const std::string& key, NewRecord shown) {
        if (now <= record) return;
        beaten.push_back(std::move(shown));
        if (store) store->setInt(key, now);
    };
    const int hit = biggestHitOf(round);
    // Rounds rather than truncates: 0.29f is slightly under 0.29, and cutting it off would give 28
    // hundredths instead of 29.
    const int air = int(std::lround(double(round.airTime) * 100));
    beat(hit, old.biggestHit, StoredKeys::bestHitKey(map), {"最大撞击", std::to_string(hit)});
    beat(air, old.airHundredths, StoredKeys::bestAirTimeKey(map), {"最长滞空", secondsText(air)});
    beat(round.bones, old.mostBones, StoredKeys::mostBonesKey(map), {"最多骨折", std::to_string(round.bones)});
    beat(round.total, old.vehicleTotal, StoredKeys::vehicleBestScoreKey(map, round.vehicle),
         {vehicleCaption(round.vehicle), std::to_string(round.total)});
    // The total's entry wrote nothing here, so it is discounted: with beatBestTotal, one entry
    // skips the save and two trigger it.
    if (store && beaten.size() > (beatBestTotal ? 1u : 0u)) store->save();
    return beaten;
}

std::string MapRecords::cardText() const {
    // vehicleTotal is not tested, so a map holding just that record still yields an empty text.
    if (biggestHit == 0 && airHundredths == 0 && mostBones == 0) return "";
    return "撞击 " + std::to_string(biggestHit) + "  滞空 " + floatText(float(airHundredths) / 100) + "秒  骨折 " +
           std::to_string(mostBones);
}
