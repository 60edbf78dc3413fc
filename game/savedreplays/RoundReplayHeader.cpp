/*
 * Stamps a finished round's record with what ties it to this build and course. The map and vehicle
 * come from the record's own inputs, so those must be filled in before the call.
 */
#include "game/savedreplays/RoundReplayHeader.h"

#include <chrono>
#include <fstream>
#include <iterator>

#include "engine/physics/Box2dVersion.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Hash.h"
#include "engine/services/replay/ReplayBuild.h"
#include "game/menus/MapManager.h"

namespace {

/// FNV-1a of the map's course template as this build reads it; 0 when the scene has no such map.
uint64_t courseHash(const cc::Engine& engine, int map) {
    const MapManager* maps = engine.findFirst<MapManager>();
    // Any index outside the map list, negative ones included, gives 0 before the list is read.
    if (!maps || map < 0 || map >= int(maps->Maps.size())) return 0;
    std::ifstream in(engine.contentDir() + "/templates/" + maps->Maps[size_t(map)].name + ".json", std::ios::binary);
    // A template that cannot be opened reads as empty text.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return cc::fnv1a64(text);
}

}  // namespace

void completeReplayHeader(const cc::Engine& engine, cc::ReplayRecord& record, int32_t score) {
    cc::ReplayHeader& h = record.header;
    h.build = cc::replayBuildId();
    h.box2dVersion = cc::box2dVersion();
    h.map = record.inputs.map;
    h.vehicle = record.inputs.vehicle;
    // Needs h.map, so it has to follow the copy from the inputs.
    h.contentHash = courseHash(engine, h.map);
    h.date =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    h.score = score;
}
