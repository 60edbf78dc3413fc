#pragma once
// Per-frame timings of a run, printed as one JSON line at the end:
// {"event":"profile","frames":N,"physics":{"mean_us":..,"p99_us":..},"dispatch":{..},"behaviours":{..},
//  "render":{..},"frame":{..},"allocs_per_frame":..,"contacts_per_step":..,"first_frame_ms":..,"max_rss_mb":..}
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct FrameSample {
    double physicsUs = 0;    // inside Box2D's step
    double dispatchUs = 0;   // our physics wrappers and callback dispatch
    double behavioursUs = 0; // everything else in the frame's logic
    double renderUs = 0;
    double frameUs = 0;
    uint64_t allocations = 0;
    uint64_t physicsSteps = 0;
    uint64_t contacts = 0;   // touching Box2D contacts summed over the frame's steps
};

class Profiler {
public:
    Profiler() { samples_.reserve(1 << 16); }
    void add(const FrameSample& s) {
        if (samples_.size() < samples_.capacity()) samples_.push_back(s);
    }
    /// Milliseconds from the start of the process to the end of its first frame (presented, in a window).
    void setFirstFrameMs(std::optional<double> ms) { firstFrameMs_ = ms; }
    /// Frames before this index are warm-up and do not count towards allocs_per_frame.
    void print(size_t warmUpFrames) const;

private:
    std::vector<FrameSample> samples_;
    std::optional<double> firstFrameMs_;
};
