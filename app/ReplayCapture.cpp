/*
 * Records a round while it runs and closes the record on its first round_end line. Construction
 * starts the recorder and stores the inputs, and heard() hands the line to finish(), which stops
 * recording, reads the score and completes the header. After that save() can write the record;
 * before it, save() refuses.
 */
#include "app/ReplayCapture.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/scene/Engine.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/services/replay/ReplayRecorder.h"
#include "game/savedreplays/RoundReplayHeader.h"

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

void ReplayCapture::finish(const std::string& roundEndLine) {
    recorder_.stop();
    ReplayRecord& r = recorder_.record();
    r.roundEnd = roundEndLine;
    int32_t score = 0;
    // With exceptions turned off, malformed text parses to a discarded value that is_object()
    // rejects, so the score stays 0. A line holding "total":1250 scores 1250, while a missing or
    // fractional total also leaves 0.
    const nlohmann::json figures = nlohmann::json::parse(roundEndLine, nullptr, false);
    if (figures.is_object() && figures.contains("total") && figures["total"].is_number_integer())
        score = figures["total"].get<int32_t>();
    completeReplayHeader(engine_, r, score);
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
