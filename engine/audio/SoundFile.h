#pragma once
// Reads the game's sounds from a content file, strictly: every clip is a recipe of synthesis
// layers, so no recorded audio ships and the engine holds no sound of its own.
//
//   { "sounds": {
//       "hit_1": { "seconds": 0.25, "loop": false, "layers": [LAYER, ...] },
//       "music": { "loop": true, "music": MUSIC } } }
//
// LAYER is {"kind": K, ...} with these keys ("wrap": true lets a layer ring on past the clip's
// end into its start; it is optional and false unless given):
//   "sweep"  start, seconds, from, to (Hz), glide (s), gain, envelope, [wrap]
//   "tone"   start, seconds, note, gain, envelope, [wrap]
//   "noise"  start, seconds, seed, gain, envelope, cutoff, [wrap]
//   "pluck"  start, note, release, gain, harmonics, [wrap]
//   "bell"   start, note, release, gain
// note: whole semitones from A4 (440 Hz). seconds: a number, or "toEnd" for the rest of the clip.
// envelope: {"attack": s, "hold": s, "decay": s} (attack and hold may be left out),
//           {"fadeIn": s, "fadeOut": s}, or "arch".
// cutoff (Hz): a number, {"from": hz, "perSecond": hz}, {"from": hz, "to": hz} over the layer, or
//              {"from": hz, "plus": hz, "decay": s}.
//
// MUSIC is {"tempo": bpm, "beatsPerBar": n, "bars": n, "chords": [{"root": note, "tones": [note, ...]}],
// "tracks": [{"steps": per bar, "fromBar": n (optional), "layers": [TRACK LAYER, ...]}]}. A track
// layer is a LAYER without "start" (its step gives it), whose seconds may also be {"beats": n},
// with optional "on": [steps it plays on], "offset": beats after its step, and where
//   "gain" may be a list cycled over the bar's steps,
//   "seed" may be {"from": n, "perStep": k} (the step's number in the whole loop × k, plus n),
//   "note" may be {"root": [offsets cycled over the steps]}, {"tone": [chord tone numbers], "plus": n}
//          or {"eachTone": n} (the layer once on every tone of the chord, n semitones up).
#include <string>

#include "engine/audio/AudioClipLibrary.h"

namespace cc {

/// Adds the clips of a sound file's text to `library`; `file` names it in error messages. Throws
/// LoadError ("file: pointer: expected ...") at the first thing that is wrong, having added nothing.
void readSoundFile(const std::string& file, const std::string& text, AudioClipLibrary& library);

}  // namespace cc
