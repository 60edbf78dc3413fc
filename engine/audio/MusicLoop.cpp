// The background music: eight bars in A minor at 112 beats a minute (Am, F, C, G, twice), with a
// plucked bass, a soft pad, an arpeggio and a light kit. Notes that ring past the last bar wrap
// into the first, so the loop joins without a click.
#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/Synth.h"

namespace cc {

using namespace synth;

namespace {

constexpr int kBars = 8;
constexpr int kBeatsPerBar = 4;
constexpr float kBeat = 60.0f / 112.0f;
constexpr float kBar = kBeat * kBeatsPerBar;

struct Chord {
    int root;      // bass note, semitones from A4
    int tones[3];  // the triad around A4
};
constexpr Chord kChords[4] = {
    {-24, {0, 3, 7}},     // A minor
    {-28, {-4, 0, 3}},    // F major
    {-21, {3, 7, 10}},    // C major
    {-26, {-2, 2, 5}},    // G major
};

void pad(std::vector<float>& out, float start, const Chord& c) {
    for (int tone : c.tones)
        addSweep(out, start, kBar, noteHz(tone), noteHz(tone), 0, 0.06f,
                 [](float t) { return std::min(t / 0.25f, 1.0f) * std::min((kBar - t) / 0.2f, 1.0f); });
}

void bass(std::vector<float>& out, float start, const Chord& c) {
    for (int eighth = 0; eighth < 8; ++eighth) {
        int note = c.root + (eighth == 6 ? 12 : 0);
        addPluck(out, start + eighth * kBeat / 2, noteHz(note), 0.22f, eighth % 2 ? 0.18f : 0.26f, 4, true);
    }
}

void arpeggio(std::vector<float>& out, float start, const Chord& c) {
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    for (int eighth = 0; eighth < 8; ++eighth)
        addPluck(out, start + eighth * kBeat / 2, noteHz(c.tones[pattern[eighth]] + 12), 0.3f, 0.09f, 3, true);
}

void drums(std::vector<float>& out, float start, int bar) {
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
        float at = start + beat * kBeat;
        if (beat % 2 == 0) addSweep(out, at, 0.3f, 130, 45, 0.12f, 0.5f, [](float t) { return attackDecay(t, 0.002f, 0.25f); });
        else {
            addNoise(out, at, 0.18f, 500u + uint32_t(bar * 4 + beat), 0.35f, [](float t) { return decay(t, 0.14f); },
                     [](float) { return 3500.0f; });
            addSweep(out, at, 0.1f, 190, 160, 0.1f, 0.15f, [](float t) { return decay(t, 0.08f); });
        }
        for (int half = 0; half < 2; ++half)
            addNoise(out, at + half * kBeat / 2, 0.05f, 900u + uint32_t(bar * 8 + beat * 2 + half), half ? 0.06f : 0.09f,
                     [](float t) { return decay(t, 0.035f); }, [](float) { return 9000.0f; }, true);
    }
}

}  // namespace

float musicLoopSeconds() { return kBars * kBar; }

void generateMusicLoop(std::vector<float>& out) {
    for (int bar = 0; bar < kBars; ++bar) {
        const Chord& c = kChords[bar % 4];
        float start = bar * kBar;
        pad(out, start, c);
        bass(out, start, c);
        if (bar >= 4) arpeggio(out, start, c);  // the second pass adds the arpeggio
        drums(out, start, bar);
    }
}

}  // namespace cc
