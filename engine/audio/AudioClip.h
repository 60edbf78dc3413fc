#pragma once
// A sound: mono samples at kSampleRate, made by our own synthesis the first time someone needs
// them (the null backend never does, so headless runs never synthesise). Its length is known
// without the samples, which is all the players' bookkeeping uses.
#include <functional>
#include <string>
#include <vector>

namespace cc {

class AudioClip {
public:
    static constexpr int kSampleRate = 44100;
    /// Fills `out` (already sized to the clip's length, all zero) with samples at kSampleRate.
    using Generator = std::function<void(std::vector<float>& out)>;

    AudioClip(std::string name, float seconds, Generator generator);

    const std::string& name() const { return name_; }
    /// Seconds; exactly sampleCount() / kSampleRate.
    double duration() const { return double(sampleCount_) / kSampleRate; }
    size_t sampleCount() const { return sampleCount_; }
    /// The samples, peak-normalised to just below full scale; synthesised on the first call.
    const std::vector<float>& samples() const;

private:
    std::string name_;
    size_t sampleCount_;
    Generator generator_;
    mutable std::vector<float> samples_;
    mutable bool made_ = false;
};

}  // namespace cc
