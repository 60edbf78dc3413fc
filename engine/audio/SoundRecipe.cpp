/*
 * Turns a layer's description into samples: renderLayer settles the layer's length, wraps its
 * envelope and cutoff as functions of time, and hands them to the matching Synth voice, which adds
 * to the buffer. Layers can therefore be rendered one after another into the same clip, with
 * softenEdges scaling the finished sum.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Synth.h"

namespace cc {

using namespace synth;

float SoundEnvelope::at(float t, float seconds) const {
    switch (kind) {
    case Kind::Shaped:
        // With attack 0 this test fails from t = 0 on, so nothing is divided by zero.
        if (t < attack) return t / attack;
        if (t < attack + hold) return 1.0f;
        return synth::decay(t - attack - hold, decay);
    // With both fades 1 s in a 4 s layer, t = 3.5 gives 1 × 0.5.
    case Kind::Fade: return std::min(t / fadeIn, 1.0f) * std::min((seconds - t) / fadeOut, 1.0f);
    case Kind::Arch: {
        float x = t / seconds;
        // The factor 4 brings the peak, 0.25 at x = 0.5, up to 1.
        return x * (1 - x) * 4;
    }
    }
    return 0;
}

float SoundCutoff::at(float t, float seconds) const {
    switch (kind) {
    case Kind::Constant: return from;
    case Kind::Slope: return from + perSecond * t;
    case Kind::Ramp: return from + (to - from) * (t / seconds);
    case Kind::Decaying: return from + plus * synth::decay(t, decay);
    }
    return from;
}

void renderLayer(const SoundLayer& l, std::vector<float>& out) {
    const float seconds = l.toEnd ? float(out.size()) / kRate - l.start : l.seconds;
    auto envelope = [&](float t) { return l.envelope.at(t, seconds); };
    switch (l.kind) {
    case SoundLayer::Kind::Sweep: addSweep(out, l.start, seconds, l.from, l.to, l.glide, l.gain, envelope, l.wrap); break;
    case SoundLayer::Kind::Tone: {
        float hz = noteHz(l.note);
        addSweep(out, l.start, seconds, hz, hz, 0, l.gain, envelope, l.wrap);
        break;
    }
    case SoundLayer::Kind::Noise:
        addNoise(out, l.start, seconds, l.seed, l.gain, envelope, [&](float t) { return l.cutoff.at(t, seconds); }, l.wrap);
        break;
    case SoundLayer::Kind::Pluck: addPluck(out, l.start, noteHz(l.note), l.release, l.gain, l.harmonics, l.wrap); break;
    case SoundLayer::Kind::Bell: addBell(out, l.start, noteHz(l.note), l.release, l.gain); break;
    }
}

void softenEdges(std::vector<float>& out) {
    // The quarter limit keeps the two fades from overlapping in very short clips; an empty one
    // gets none.
    const size_t in = std::min(out.size() / 4, size_t(kRate / 1000)), tail = std::min(out.size() / 4, size_t(3 * kRate / 1000));
    for (size_t i = 0; i < in; ++i) out[i] *= 0.5f - 0.5f * std::cos(3.14159265f * float(i) / float(in));
    for (size_t i = 0; i < tail; ++i) out[out.size() - 1 - i] *= 0.5f - 0.5f * std::cos(3.14159265f * float(i) / float(tail));
}

}  // namespace cc
