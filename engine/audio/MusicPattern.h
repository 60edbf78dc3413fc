#pragma once
// A music loop described as data: bars of a tempo over a cycle of chords, with tracks that play
// layers (SoundRecipe.h) on the steps of each bar. A layer's pitch may follow the bar's chord, its
// gain and noise seed may change from step to step, so a whole arrangement is a few lines of
// content instead of a list of every note.
#include <cstdint>
#include <vector>

#include "engine/audio/SoundRecipe.h"

namespace cc {

struct MusicChord {
    int root = 0;            // semitones from A4
    std::vector<int> tones;  // semitones from A4
};

/// Which note a track layer plays on a step.
struct MusicNote {
    enum class Kind {
        Fixed,     // the layer's own note
        Root,      // the chord's root plus offsets[step]
        Tone,      // the chord's tone number offsets[step], plus `plus`
        EachTone,  // once for every tone of the chord, plus `plus`
    };
    Kind kind = Kind::Fixed;
    std::vector<int> offsets;  // cycled over the bar's steps
    int plus = 0;
};

struct MusicTrackLayer {
    SoundLayer layer;           // its start is ignored: the step gives it
    std::vector<int> on;        // the steps of a bar it plays on; empty: every step
    float offsetBeats = 0;      // how far after its step it starts
    std::vector<float> gains;   // cycled over the bar's steps; empty: the layer's gain
    bool seedPerStep = false;   // the seed is the layer's seed + seedStep × the step's number in the loop
    uint32_t seedStep = 0;
    MusicNote note;
};

struct MusicTrack {
    int steps = 1;    // steps in a bar, evenly spaced
    int fromBar = 0;  // the first bar it plays in
    std::vector<MusicTrackLayer> layers;
};

struct MusicPattern {
    float tempo = 120;  // beats a minute
    int beatsPerBar = 4;
    int bars = 1;
    std::vector<MusicChord> chords;  // bar n plays chord n modulo their count
    std::vector<MusicTrack> tracks;

    float beatSeconds() const { return 60.0f / tempo; }
    float barSeconds() const { return beatSeconds() * float(beatsPerBar); }
    /// The loop's length: whole bars, so it repeats on the beat.
    float seconds() const { return float(bars) * barSeconds(); }
};

/// Adds the whole loop into `out`, bar by bar, each bar's tracks in order and each track step by
/// step. Layers should wrap, so notes ringing past the last bar sound in the first.
void renderMusic(const MusicPattern& music, std::vector<float>& out);

}  // namespace cc
