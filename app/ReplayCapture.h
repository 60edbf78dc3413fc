#pragma once
// The run's recording of its round for --save-replay and --verify-replay: records every fixed step
// from the start of the run (ReplayRecorder), and when the round prints its round_end line, stops
// and completes the record's header (map, vehicle, course hash, date, score) from what the round
// was started with and what it scored.
#include <filesystem>
#include <string>

#include "engine/services/replay/ReplayRecord.h"

namespace cc {
class Engine;
class ReplayRecorder;
}  // namespace cc

class ReplayCapture {
public:
    /// Starts recording now, the round's inputs already known.
    ReplayCapture(cc::Engine& engine, cc::ReplayInputs inputs);

    /// Hears every event line of the run; the first round_end finishes the record.
    void heard(const std::string& name, const std::string& line);
    bool finished() const { return finished_; }
    const cc::ReplayRecord& record() const;
    /// Saves the finished record; false, with a message on stderr, when it could not be saved or
    /// no round ended.
    bool save(const std::filesystem::path& path) const;

private:
    void finish(const std::string& roundEndLine);

    cc::Engine& engine_;
    cc::ReplayRecorder& recorder_;
    bool finished_ = false;
};
