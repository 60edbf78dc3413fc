#include "engine/audio/AudioClipLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace cc {

using namespace synth;

namespace {

// A thump: a low sine falling in pitch, with a short noise smack on top.
AudioClip::Generator bodyHit(float pitch, uint32_t seed) {
    return [=](std::vector<float>& out) {
        addSweep(out, 0, 0.25f, pitch * 2.2f, pitch, 0.06f, 1.0f, [](float t) { return attackDecay(t, 0.002f, 0.18f); });
        addNoise(out, 0, 0.06f, seed, 0.6f, [](float t) { return decay(t, 0.05f); }, [](float) { return 2500.0f; });
    };
}

// A crack: a bright burst of noise, a second splinter a moment later, and a dry knock.
AudioClip::Generator boneCrack(float brightness, float splinterAt, uint32_t seed) {
    return [=](std::vector<float>& out) {
        addNoise(out, 0, 0.05f, seed, 1.0f, [](float t) { return decay(t, 0.035f); }, [=](float) { return brightness; });
        addNoise(out, splinterAt, 0.04f, seed + 7, 0.6f, [](float t) { return decay(t, 0.03f); }, [=](float) { return brightness * 0.7f; });
        addSweep(out, 0, 0.08f, 900, 500, 0.05f, 0.35f, [](float t) { return decay(t, 0.06f); });
    };
}

// Metal giving way: inharmonic clangs over a scrape of noise.
AudioClip::Generator vehicleBreak(float base, uint32_t seed) {
    return [=](std::vector<float>& out) {
        const float ratios[] = {1.0f, 2.31f, 3.87f, 5.12f};
        for (int i = 0; i < 4; ++i)
            addSweep(out, 0.01f * float(i), 0.6f, base * ratios[i], base * ratios[i] * 0.97f, 0.5f, 0.5f / float(i + 1),
                     [=](float t) { return attackDecay(t, 0.001f, 0.45f / (1.0f + 0.4f * float(i))); });
        addNoise(out, 0, 0.35f, seed, 0.7f, [](float t) { return decay(t, 0.3f); }, [](float t) { return 4000.0f - 8000.0f * t; });
    };
}

void explosion(std::vector<float>& out) {
    float len = float(out.size()) / kRate;
    addNoise(out, 0, len, 4242, 1.0f, [](float t) { return attackDecay(t, 0.01f, 1.3f); }, [](float t) { return 200.0f + 3000.0f * decay(t, 0.5f); });
    addSweep(out, 0, len, 90, 35, 0.8f, 0.8f, [](float t) { return attackDecay(t, 0.005f, 1.2f); });
}

void firework(std::vector<float>& out) {
    addSweep(out, 0, 0.6f, 900, 2400, 0.6f, 0.25f, [](float t) { return t < 0.55f ? 1.0f : decay(t - 0.55f, 0.05f); });
    addNoise(out, 0.6f, 0.3f, 99, 1.0f, [](float t) { return decay(t, 0.25f); }, [](float) { return 1800.0f; });
    Noise pops(1234);
    for (int i = 0; i < 14; ++i) {
        float at = 0.7f + 0.06f * float(i) + 0.03f * pops.next();
        addNoise(out, at, 0.03f, 300 + uint32_t(i), 0.5f * decay(float(i) / 14.0f, 1.2f), [](float t) { return decay(t, 0.02f); },
                 [](float) { return 6000.0f; });
    }
}

void success(std::vector<float>& out) {
    const int notes[] = {3, 7, 10, 15};  // C, E, G, C above A4
    for (int i = 0; i < 4; ++i) addBell(out, 0.09f * float(i), noteHz(notes[i]), 0.9f, 0.6f);
}

void coin(std::vector<float>& out) {
    addPluck(out, 0, noteHz(14), 0.08f, 0.7f, 3);
    addPluck(out, 0.07f, noteHz(19), 0.25f, 0.8f, 3);
}

void click(std::vector<float>& out) {
    addSweep(out, 0, 0.04f, 1600, 1200, 0.03f, 1.0f, [](float t) { return decay(t, 0.025f); });
}

void whoosh(std::vector<float>& out) {
    float len = float(out.size()) / kRate;
    addNoise(out, 0, len, 555, 1.0f, [=](float t) { float x = t / len; return x * (1 - x) * 4; },
             [=](float t) { return 400.0f + 2600.0f * (t / len); });
}

void camera(std::vector<float>& out) {
    addNoise(out, 0, 0.03f, 71, 1.0f, [](float t) { return decay(t, 0.02f); }, [](float) { return 5000.0f; });
    addNoise(out, 0.09f, 0.04f, 72, 0.8f, [](float t) { return decay(t, 0.03f); }, [](float) { return 3500.0f; });
    addSweep(out, 0.09f, 0.05f, 300, 200, 0.04f, 0.4f, [](float t) { return decay(t, 0.04f); });
}

void unlock(std::vector<float>& out) {
    const int notes[] = {-2, 2, 5, 10, 14};
    for (int i = 0; i < 5; ++i) addPluck(out, 0.06f * float(i), noteHz(notes[i]), 0.35f, 0.6f, 4);
    addBell(out, 0.32f, noteHz(22), 0.5f, 0.3f);
}

void animate(std::vector<float>& out) {
    addNoise(out, 0, 0.25f, 808, 0.6f, [](float t) { return attackDecay(t, 0.08f, 0.15f); }, [](float t) { return 800.0f + 6000.0f * t; });
    addSweep(out, 0, 0.25f, 300, 700, 0.2f, 0.3f, [](float t) { return attackDecay(t, 0.05f, 0.15f); });
}

void animateEnd(std::vector<float>& out) {
    addPluck(out, 0, noteHz(7), 0.25f, 0.7f, 2);
    addPluck(out, 0.05f, noteHz(12), 0.3f, 0.5f, 2);
}

/// Raised-cosine fades over the first millisecond and the last three.
void softenEdges(std::vector<float>& out) {
    const size_t in = std::min(out.size() / 4, size_t(kRate / 1000)), tail = std::min(out.size() / 4, size_t(3 * kRate / 1000));
    for (size_t i = 0; i < in; ++i) out[i] *= 0.5f - 0.5f * std::cos(3.14159265f * float(i) / float(in));
    for (size_t i = 0; i < tail; ++i) out[out.size() - 1 - i] *= 0.5f - 0.5f * std::cos(3.14159265f * float(i) / float(tail));
}

}  // namespace

AudioClipLibrary::AudioClipLibrary() {
    add("hit_1", 0.25f, bodyHit(55, 11));
    add("hit_2", 0.25f, bodyHit(65, 12));
    add("hit_3", 0.25f, bodyHit(48, 13));
    add("bone_1", 0.15f, boneCrack(5000, 0.03f, 21));
    add("bone_2", 0.15f, boneCrack(6500, 0.045f, 22));
    add("bone_3", 0.15f, boneCrack(4200, 0.02f, 23));
    add("break_1", 0.6f, vehicleBreak(210, 31));
    add("break_2", 0.6f, vehicleBreak(160, 32));
    add("explosion", 1.8f, explosion);
    add("firework", 1.6f, firework);
    add("success", 1.2f, success);
    add("coin", 0.35f, coin);
    add("click", 0.05f, click);
    add("whoosh", 0.45f, whoosh);
    add("camera", 0.2f, camera);
    add("unlock", 0.9f, unlock);
    add("animate", 0.3f, animate);
    add("animate_end", 0.4f, animateEnd);
    addLoop("music", musicLoopSeconds(), generateMusicLoop);
}

void AudioClipLibrary::add(const std::string& name, float seconds, AudioClip::Generator g) {
    addLoop(name, seconds, [g = std::move(g)](std::vector<float>& out) {
        g(out);
        softenEdges(out);
    });
}

void AudioClipLibrary::addLoop(const std::string& name, float seconds, AudioClip::Generator g) {
    clips_[name] = std::make_unique<AudioClip>(name, seconds, std::move(g));
}

const AudioClip* AudioClipLibrary::find(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}

std::vector<std::string> AudioClipLibrary::names() const {
    std::vector<std::string> n;
    for (auto& [name, clip] : clips_) n.push_back(name);
    return n;
}

}  // namespace cc
