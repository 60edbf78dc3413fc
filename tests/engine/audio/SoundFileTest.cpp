// A sound file builds the clips its recipes describe: layers sound where and how long they say,
// music tracks play on their steps from their first bar; and a broken file stops with a message
// naming the file, the JSON pointer and what was expected there, adding nothing.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/SoundFile.h"
#include "engine/scene/LoadContext.h"

namespace cc {
namespace {

/// The loudest sample between two times, in seconds.
float peakBetween(const AudioClip& clip, double from, double to) {
    // Takes `clip.samples()` as one float per moment in time, so a time in seconds becomes an
    // index by multiplying with the sample rate.
    const std::vector<float>& s = clip.samples();
    float peak = 0;
    // Both ends are truncated and the end is left out: up to 0.099 s at 44100 Hz means samples 0
    // to 4364. Clamping to the sample count keeps a window past the clip's end inside the array,
    // and an empty window gives 0.
    for (size_t i = size_t(from * AudioClip::kSampleRate); i < std::min(s.size(), size_t(to * AudioClip::kSampleRate)); ++i)
        peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

// One file holds a one-shot with a single layer and a looping piece of music with two tracks, so
// both ways of describing a sound go through the same call. The checks then listen to the samples
// at times worked out from the recipe.
TEST(SoundFile, BuildsTheClipsItsRecipesDescribe) {
    AudioClipLibrary lib;
    readSoundFile("sounds.json", R"({"sounds": {
        "blip": {"seconds": 0.5, "loop": false, "layers": [
            {"kind": "tone", "start": 0.1, "seconds": 0.1, "note": 0, "gain": 1, "envelope": {"hold": 1, "decay": 1}}]},
        "beat": {"loop": true, "music": {"tempo": 120, "beatsPerBar": 2, "bars": 2,
            "chords": [{"root": -12, "tones": [0, 4, 7]}],
            "tracks": [
                {"steps": 2, "layers": [{"kind": "pluck", "on": [0], "note": {"root": [0]}, "release": 0.05, "gain": 1, "harmonics": 2}]},
                {"steps": 2, "fromBar": 1, "layers": [
                    {"kind": "noise", "on": [1], "seconds": 0.05, "seed": {"from": 7, "perStep": 1}, "gain": 1,
                     "envelope": {"decay": 0.05}, "cutoff": 3000}]}]}}}})",
                  lib);
    // The names come back sorted, not in file order: the file has "blip" first.
    ASSERT_EQ(lib.names(), (std::vector<std::string>{"beat", "blip"}));

    const AudioClip& blip = *lib.find("blip");
    // 0.5 s at 44100 Hz. The length follows the sound's own "seconds", although its only layer
    // ends at 0.2 s.
    EXPECT_EQ(blip.sampleCount(), 22050u);
    EXPECT_EQ(peakBetween(blip, 0, 0.099), 0) << "silent before its layer starts";
    EXPECT_GT(peakBetween(blip, 0.1, 0.2), 0.8f);
    // The layer covers samples 4410 to 8819. This window opens at 0.201 s, sample 8864, so
    // rounding at the layer's end cannot spill into it.
    EXPECT_EQ(peakBetween(blip, 0.201, 0.5), 0) << "silent once its layer is over";
    int crossings = 0;
    const std::vector<float>& s = blip.samples();
    // A tone changes sign twice per cycle, so 440 Hz gives about 88 changes in 0.1 s, and 88 / 2 /
    // 0.1 = 440. One change more or less moves the result by 5, so the tolerance of 15 allows for
    // three.
    for (size_t i = 4410; i + 1 < 8820; ++i) crossings += (s[i] < 0) != (s[i + 1] < 0);
    EXPECT_NEAR(crossings / 2.0 / 0.1, 440, 15) << "note 0 is A4";

    const AudioClip& beat = *lib.find("beat");
    EXPECT_NEAR(beat.duration(), 2.0, 1e-6) << "two bars of two beats at 120 a minute";
    // A bar lasts 1 s and has two steps, so steps fall every 0.5 s. The pluck is on step 0 of each
    // bar, at 0 s and 1 s.
    EXPECT_GT(peakBetween(beat, 0, 0.05), 0.1f) << "the pluck on the first step of bar 1";
    EXPECT_GT(peakBetween(beat, 1.0, 1.05), 0.1f) << "and of bar 2";
    // 0.5 s is where the noise would sound if its track began in the first bar. "fromBar" counts
    // from 0, so 1 means the second bar and its step 1 lands at 1.0 + 0.5 = 1.5 s.
    EXPECT_LT(peakBetween(beat, 0.5, 0.6), 1e-6f) << "the noise track waits for bar 2";
    EXPECT_GT(peakBetween(beat, 1.5, 1.55), 0.1f) << "its second step in bar 2";
}

TEST(SoundFile, BrokenFilesSayWhereAndWhatWasExpectedAndAddNothing) {
    // A complete pluck layer without its braces, so a case can append one bad key. Appending a
    // second "gain" relies on the later duplicate winning, as the expected message about "loud"
    // shows.
    const std::string pluck = R"("kind": "pluck", "start": 0, "note": 0, "release": 0.1, "gain": 1, "harmonics": 2)";
    // The well-formed sound "ok" sits beside the broken "a", so the check for an empty library
    // also covers a good clip from a bad file.
    auto oneShot = [](const std::string& layer) {
        return R"({"sounds": {"ok": {"seconds": 0.1, "loop": false, "layers": [{"kind": "bell", "start": 0, "note": 0,
                   "release": 0.1, "gain": 1}]}, "a": {"seconds": 0.2, "loop": false, "layers": [{)" + layer + "}]}}}";
    };
    // Four steps and three chord tones make 3 and 2 the highest valid indices; the cases for step
    // 4 and tone 3 are each one past the end.
    auto music = [](const std::string& layer) {
        return R"({"sounds": {"m": {"loop": true, "music": {"tempo": 100, "beatsPerBar": 4, "bars": 1,
                   "chords": [{"root": 0, "tones": [0, 4, 7]}], "tracks": [{"steps": 4, "layers": [{)" + layer + "}]}]}}}}";
    };
    const struct {
        const char* name;
        std::string text, expected;
    } cases[] = {
        {"unknown layer kind", oneShot(R"("kind": "kazoo")"),
         "sounds.json: /sounds/a/layers/0/kind: expected one of the layer kinds [sweep, tone, noise, pluck, bell], got string \"kazoo\""},
        {"missing parameter", oneShot(R"("kind": "pluck", "start": 0, "note": 0, "gain": 1, "harmonics": 2)"),
         "sounds.json: /sounds/a/layers/0: expected a \"release\" entry"},
        {"wrong type", oneShot(pluck + R"(, "gain": "loud")"),
         "sounds.json: /sounds/a/layers/0/gain: expected a number of at least 0, got string \"loud\""},
        {"key of another kind", oneShot(pluck + R"(, "cutoff": 100)"),
         "sounds.json: /sounds/a/layers/0/cutoff: expected one of the keys of a pluck layer ["},
        {"envelope of no known form", oneShot(R"("kind": "noise", "start": 0, "seconds": 0.1, "seed": 1, "gain": 1, "cutoff": 100, "envelope": 3)"),
         "sounds.json: /sounds/a/layers/0/envelope: expected an envelope"},
        {"no loop flag", R"({"sounds": {"a": {"seconds": 0.1, "layers": []}}})", "sounds.json: /sounds/a: expected a \"loop\" entry"},
        {"a start inside a track", music(pluck), "sounds.json: /sounds/m/music/tracks/0/layers/0/start: expected one of the keys"},
        {"a chord tone the chords do not have", music(R"("kind": "pluck", "note": {"tone": [3], "plus": 0}, "release": 0.1, "gain": 1, "harmonics": 1)"),
         "sounds.json: /sounds/m/music/tracks/0/layers/0/note/tone/0: expected a whole number from 0 to 2, got number 3"},
        {"a step past the bar", music(R"("kind": "bell", "on": [4], "note": 0, "release": 0.1, "gain": 1)"),
         "sounds.json: /sounds/m/music/tracks/0/layers/0/on/0: expected a whole number from 0 to 3, got number 4"},
        {"not JSON", "{\"sounds\": {", "sounds.json: /sounds/: expected valid JSON, got a syntax error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipLibrary lib;
        try {
            readSoundFile("sounds.json", c.text, lib);
            ADD_FAILURE() << "read";
        } catch (const LoadError& e) {
            // `rfind` at position 0 tests for a prefix, so a case may leave out the end of a long
            // message, such as the full list of keys.
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
        EXPECT_TRUE(lib.names().empty()) << "a clip of the broken file was kept";
    }
}

}  // namespace
}  // namespace cc
