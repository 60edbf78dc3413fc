#include "app/ReplayCapture.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/physics/Box2dVersion.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Hash.h"
#include "engine/services/replay/ReplayBuild.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/services/replay/ReplayRecorder.h"
#include "game/menus/MapManager.h"

using namespace cc;

ReplayCapture::ReplayCapture(Engine& engine, ReplayInputs inputs)
    : engine_(engine), recorder_(engine.addSystem<ReplayRecorder>(engine)) {
    recorder_.begin();
    recorder_.record().inputs = std::move(inputs);
}

const ReplayRecord& ReplayCapture::record() const { return recorder_.record(); }

void ReplayCapture::heard(const std::string& name, const std::string& line) {
    if (name == "round_end" && !finished_) finish(line);
}

uint64_t ReplayCapture::courseHash(int map) const {
    const MapManager* maps = engine_.findFirst<MapManager>();
    if (!maps || map < 0 || map >= int(maps->Maps.size())) return 0;
    std::ifstream in(engine_.contentDir() + "/templates/" + maps->Maps[size_t(map)].name + ".json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return fnv1a64(text);
}

void ReplayCapture::finish(const std::string& roundEndLine) {
    recorder_.stop();
    ReplayRecord& r = recorder_.record();
    r.roundEnd = roundEndLine;
    ReplayHeader& h = r.header;
    h.build = replayBuildId();
    h.box2dVersion = box2dVersion();
    h.map = r.inputs.map;
    h.vehicle = r.inputs.vehicle;
    h.contentHash = courseHash(h.map);
    h.date =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const nlohmann::json figures = nlohmann::json::parse(roundEndLine, nullptr, false);
    if (figures.is_object() && figures.contains("total") && figures["total"].is_number_integer())
        h.score = figures["total"].get<int32_t>();
    finished_ = true;
}

bool ReplayCapture::save(const std::filesystem::path& path) const {
    if (!finished_) {
        std::fprintf(stderr, "crashcourse: --save-replay %s: no round ended, so there is nothing to save\n",
                     path.c_str());
        return false;
    }
    try {
        saveReplay(path, record());
        return true;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "crashcourse: %s\n", e.what());
        return false;
    }
}
