/*
 * Reduces the collected frame samples to one line of figures: a mean and a 99th percentile for
 * each timing, and ratios for the counters. Timings cover all the stored frames, while the
 * allocation average skips the warm-up.
 */
#include "app/Profiler.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/services/events/EventLine.h"

namespace {

// The member pointer selects the timing to reduce; without samples both figures stay 0.
std::string stats(const std::vector<FrameSample>& samples, double FrameSample::*field) {
    std::vector<double> v;
    v.reserve(samples.size());
    for (auto& s : samples) v.push_back(s.*field);
    double mean = 0, p99 = 0;
    if (!v.empty()) {
        for (double x : v) mean += x;
        mean /= double(v.size());
        std::sort(v.begin(), v.end());
        // 250 samples give 247.5, cut to index 247, the third largest. With 50 it is index 49, the
        // largest.
        p99 = v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
    }
    char text[96];
    std::snprintf(text, sizeof text, "{\"mean_us\":%.1f,\"p99_us\":%.1f}", mean, p99);
    return text;
}

double tenths(double x) { return std::round(x * 10) / 10; }

/// The most memory the process has held resident so far, in MiB.
double peakResidentMb() {
    rusage usage{};
    // NAN marks the figure as unknown, where 0 would read as a measurement.
    if (getrusage(RUSAGE_SELF, &usage) != 0) return NAN;
    return tenths(double(usage.ru_maxrss) / 1024.0);  // Linux counts it in KiB
}

}  // namespace

void Profiler::print(size_t warmUpFrames) const {
    double allocs = 0;
    size_t counted = 0;
    // If the run is no longer than the warm-up, counted stays 0 and the average is printed as 0
    // instead of dividing by it.
    for (size_t i = warmUpFrames; i < samples_.size(); ++i, ++counted) allocs += double(samples_[i].allocations);
    uint64_t steps = 0, contacts = 0;
    for (auto& s : samples_) steps += s.physicsSteps, contacts += s.contacts;
    cc::EventLine line("profile");
    line.field("frames", static_cast<long long>(samples_.size()))
        .rawField("physics", stats(samples_, &FrameSample::physicsUs))
        .rawField("dispatch", stats(samples_, &FrameSample::dispatchUs))
        .rawField("behaviours", stats(samples_, &FrameSample::behavioursUs))
        .rawField("render", stats(samples_, &FrameSample::renderUs))
        .rawField("frame", stats(samples_, &FrameSample::frameUs))
        .field("allocs_per_frame", counted ? allocs / double(counted) : 0.0)
        .field("contacts_per_step", steps ? double(contacts) / double(steps) : 0.0)
        .field("first_frame_ms", firstFrameMs_ ? tenths(*firstFrameMs_) : NAN)
        .field("max_rss_mb", peakResidentMb());
    line.print();
}
