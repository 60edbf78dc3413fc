/*
 * Plays a music pattern into a sample buffer by turning each track step into ordinary sound
 * layers. renderMusic walks the bars, tracks, steps and layers; playStep copies the layer, fills
 * in that step's start, gain, seed and pitch, and hands it to renderLayer.
 */
#include "engine/audio/MusicPattern.h"

#include <cstddef>

namespace cc {

namespace {

void playStep(const MusicTrackLayer& t, const MusicChord& chord, int step, int stepInLoop, float at, std::vector<float>& out) {
    SoundLayer l = t.layer;
    l.start = at;
    // The step number restarts with each bar, so the gains do too; the seed below counts through
    // the whole loop, so repeated bars can have different noise.
    if (!t.gains.empty()) l.gain = t.gains[size_t(step) % t.gains.size()];
    if (t.seedPerStep) l.seed = t.layer.seed + t.seedStep * uint32_t(stepInLoop);
    const MusicNote& n = t.note;
    switch (n.kind) {
    case MusicNote::Kind::Fixed: break;
    case MusicNote::Kind::Root: l.note = chord.root + n.offsets[size_t(step) % n.offsets.size()]; break;
    case MusicNote::Kind::Tone:
        // The offset is an index into the chord's tones and is not checked here; the sound file
        // reader keeps it within the shortest chord.
        l.note = chord.tones[size_t(n.offsets[size_t(step) % n.offsets.size()])] + n.plus;
        break;
    case MusicNote::Kind::EachTone:
        for (int tone : chord.tones) {
            l.note = tone + n.plus;
            renderLayer(l, out);
        }
        return;
    }
    renderLayer(l, out);
}

bool playsOn(const MusicTrackLayer& t, int step) {
    if (t.on.empty()) return true;
    for (int s : t.on)
        if (s == step) return true;
    return false;
}

}  // namespace

void renderMusic(const MusicPattern& m, std::vector<float>& out) {
    const float beat = m.beatSeconds(), bar = m.barSeconds();
    for (int b = 0; b < m.bars; ++b) {
        const MusicChord& chord = m.chords[size_t(b) % m.chords.size()];
        const float barStart = float(b) * bar;
        for (const MusicTrack& track : m.tracks) {
            if (b < track.fromBar) continue;
            const float stepsPerBeat = float(track.steps) / float(m.beatsPerBar);
            for (int s = 0; s < track.steps; ++s) {
                // With 4 beats of 0.5 s and 8 steps in a bar, stepsPerBeat is 2 and step 3 starts
                // 0.75 s into the bar.
                const float stepStart = barStart + float(s) * beat / stepsPerBeat;
                for (const MusicTrackLayer& t : track.layers)
                    if (playsOn(t, s)) playStep(t, chord, s, b * track.steps + s, stepStart + t.offsetBeats * beat, out);
            }
        }
    }
}

}  // namespace cc
