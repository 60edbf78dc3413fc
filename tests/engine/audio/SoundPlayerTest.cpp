// Sound players keep their state on the real clock with or without a device: overlapping
// one-shots, the main clip with and without looping, mute that keeps playing silently, the
// "MUSIC" tag, and what the backend is told.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/scene/Engine.h"

namespace cc {
namespace {

// Records what the players ask of the device.
class RecordingBackend : public AudioBackend {
public:
    // One request to the device. `clip` is empty for volume and stop calls, and a stop has volume
    // 0.
    struct Call {
        std::string what, clip;
        int voice;
        float volume;
    };
    // Not owned: the log belongs to whoever creates the backend, so tests read it directly after
    // the backend has been handed to the audio system.
    std::vector<Call>* calls;
    explicit RecordingBackend(std::vector<Call>* c) : calls(c) {}
    // The loop flag is recorded as a different word, so a test can tell a looping voice from a
    // single pass by `what` alone.
    int start(const AudioClip& clip, float volume, bool loop) override {
        calls->push_back({loop ? "loop" : "start", clip.name(), next, volume});
        return next++;
    }
    void setVolume(int voice, float volume) override { calls->push_back({"volume", "", voice, volume}); }
    void stop(int voice) override { calls->push_back({"stop", "", voice, 0}); }
    const char* name() const override { return "recording"; }
    // Voices are numbered from 1 in the order they start, which lets a test name a voice by its
    // place in that order.
    int next = 1;
};

// An engine whose audio system talks to the recording backend. `engine` has to be declared before
// `audio`, whose initialiser uses it; the constructor then swaps the backend before any player
// exists.
struct Room {
    Engine engine;
    std::vector<RecordingBackend::Call> calls;
    AudioSystem& audio = AudioSystem::of(engine);
    Room() { audio.setBackend(std::make_unique<RecordingBackend>(&calls)); }
    SoundPlayer& player(const std::string& name, const std::string& tag = "Untagged") {
        GameObject& o = engine.createObject(name);
        o.setTag(tag);
        return o.addBehaviour<SoundPlayer>();
    }
    const AudioClip* clip(const std::string& name) { return audio.clips().find(name); }
    // Runs whole frames of 1/60 s. Rounding, not truncating, keeps a float product just under a
    // whole number from losing a frame, so `seconds(1.0f / 60)` is exactly one frame.
    void seconds(float s) {
        for (int i = 0, n = int(std::lround(s * 60)); i < n; ++i) engine.frame(1.0 / 60);
    }
};

// The first hit runs from 0 to 0.25 s, the second from 0.1 to 0.35 s. The checks fall at 0.1 s
// (both sounding), 0.3 s (only the second) and 0.4 s (neither).
TEST(SoundPlayer, OneShotsOverlapAndEachEndsOnTheRealClock) {
    Room r;
    SoundPlayer& p = r.player("Hits");
    const AudioClip* hit = r.clip("hit_1");  // 0.25 s
    ASSERT_NE(hit, nullptr);
    r.engine.time().timeScale = 0;  // sound does not care about the time scale
    p.playOneShot(hit);
    r.seconds(0.1f);
    p.playOneShot(hit);
    EXPECT_EQ(p.oneShotsPlaying(), 2);
    r.seconds(0.2f);
    EXPECT_EQ(p.oneShotsPlaying(), 1);
    // `isPlaying` counts one-shots too; no main clip was ever set here.
    EXPECT_TRUE(p.isPlaying());
    r.seconds(0.1f);
    EXPECT_FALSE(p.isPlaying());
    int starts = 0, stops = 0;
    // Each voice gets one stop, even though both clips ran out by themselves and nobody called
    // `stop()`.
    for (auto& c : r.calls) starts += c.what == "start", stops += c.what == "stop";
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(stops, 2);
}

TEST(SoundPlayer, MainClipPlaysOnceOrLoopsAndStopEndsEverything) {
    Room r;
    SoundPlayer& p = r.player("Music", "MUSIC");
    p.clip = r.clip("success");  // 1.2 s
    p.play();
    r.seconds(0.5f);
    EXPECT_NEAR(p.time(), 0.5, 1e-3);
    // 0.5 + 0.8 = 1.3 s, past the 1.2 s clip, so without looping the player has ended.
    r.seconds(0.8f);
    EXPECT_FALSE(p.isPlaying());

    p.play();
    // The voice already sounding was started as a single pass. The player therefore has to read
    // `loop` when the clip runs out and start a second, looping voice.
    p.loop = true;  // set to loop after starting, as the music manager does
    r.seconds(2.0f);
    EXPECT_TRUE(p.isPlaying());
    // 2.0 s played minus one pass of 1.2 s leaves 0.8 s into the second.
    EXPECT_NEAR(p.time(), 0.8, 1e-3);
    EXPECT_EQ(r.calls.back().what, "loop") << "the second pass is a looping voice";
    p.playOneShot(r.clip("click"));
    p.stop();
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(p.oneShotsPlaying(), 0);
}

TEST(SoundPlayer, MutedPlayerKeepsPlayingSilently) {
    Room r;
    SoundPlayer& p = r.player("Fx");
    p.mute = true;
    p.playOneShot(r.clip("explosion"));  // 1.8 s
    // A muted one-shot still gets a voice, at volume 0, so that unmuting can bring it up midway.
    EXPECT_EQ(r.calls.back().volume, 0.0f);
    r.seconds(1.0f);
    EXPECT_TRUE(p.isPlaying());
    p.mute = false;
    p.volume = 0.5f;
    // Changes to `mute` and `volume` are plain field writes; they reach the voice when the next
    // frame runs.
    r.seconds(1.0f / 60);
    EXPECT_EQ(r.calls.back().what, "volume");
    EXPECT_EQ(r.calls.back().volume, 0.5f);
    r.seconds(1.0f);
    // About 2.02 s have passed since the start, more than the clip's 1.8 s, so the muted second
    // counted towards its length.
    EXPECT_FALSE(p.isPlaying());
}

TEST(SoundPlayer, MusicTagSeparatesMusicFromEffects) {
    Room r;
    SoundPlayer& music = r.player("Background", "MUSIC");
    SoundPlayer& fx = r.player("Effects");
    EXPECT_TRUE(music.isMusic());
    EXPECT_FALSE(fx.isMusic());
    r.audio.setMusicMuted(true);
    EXPECT_TRUE(music.mute);
    EXPECT_FALSE(fx.mute);
    r.audio.setEffectsMuted(true);
    // Unmuting the music must leave the effects muted: each group switch writes the `mute` flag
    // only of its own players.
    r.audio.setMusicMuted(false);
    EXPECT_FALSE(music.mute);
    EXPECT_TRUE(fx.mute);
}

// The music's and the effects' loudness scale each player's own volume, reach voices already
// sounding within the frame, and a muted player stays silent whatever the loudness.
TEST(SoundPlayer, GroupLoudnessScalesSoundingVoicesAndMuteStillSilences) {
    Room r;
    SoundPlayer& music = r.player("Background", "MUSIC");
    SoundPlayer& fx = r.player("Effects");
    music.volume = 0.5f;
    music.clip = r.clip("music");
    music.loop = true;
    r.audio.setMusicVolume(0.4f);
    music.play();
    // The player's 0.5 times the music's 0.4 gives 0.2, already in the start call and not one
    // frame later.
    EXPECT_FLOAT_EQ(r.calls.back().volume, 0.2f) << "a new voice starts at the group's loudness";
    fx.playOneShot(r.clip("explosion"));
    EXPECT_FLOAT_EQ(r.calls.back().volume, 1.0f) << "the effects keep theirs";

    r.audio.setEffectsVolume(0.3f);
    r.seconds(1.0f / 60);
    // -1 is no possible volume, so the check fails if no volume call for the effect was recorded.
    // The music started first as voice 1, which makes the explosion voice 2.
    float lastFx = -1;
    for (const auto& c : r.calls)
        if (c.what == "volume" && c.voice == 2) lastFx = c.volume;
    EXPECT_FLOAT_EQ(lastFx, 0.3f) << "a sounding voice follows within the frame";

    music.mute = true;
    // Raising the group to full loudness while the player is muted would show a mute that is
    // merely multiplied in at the wrong place.
    r.audio.setMusicVolume(1.0f);
    r.seconds(1.0f / 60);
    EXPECT_EQ(r.calls.back().volume, 0.0f) << "muted is silent at any loudness";
    music.stop();
    fx.stop();
}

TEST(SoundPlayer, DeactivatingTheObjectStopsItsSound) {
    Room r;
    SoundPlayer& p = r.player("Fx");
    p.clip = r.clip("music");
    p.loop = true;
    p.play();
    r.seconds(0.2f);
    p.gameObject().setActive(false);
    // No frame runs between deactivating and this check, so the sound has to end at once. The loop
    // rules out that the clip simply finished.
    EXPECT_FALSE(p.isPlaying());
    EXPECT_EQ(r.calls.back().what, "stop");
    r.seconds(0.2f);
    // A deactivated object's player also leaves the audio system's list.
    EXPECT_EQ(r.audio.players().size(), 0u);
}

TEST(SoundPlayer, HeadlessEngineNeverOpensADevice) {
    Engine e;
    ASSERT_TRUE(e.headless());
    EXPECT_STREQ(AudioSystem::of(e).backend().name(), "null");
}

TEST(AudioClips, EveryGameSoundIsSynthesisedCleanly) {
    AudioClipLibrary lib = AudioClipLibrary::fromFile(AudioClipLibrary::contentFile(CRASHCOURSE_CONTENT_DIR));
    ASSERT_GE(lib.names().size(), 19u);
    for (const std::string& name : lib.names()) {
        const AudioClip& c = *lib.find(name);
        const std::vector<float>& s = c.samples();
        ASSERT_EQ(s.size(), c.sampleCount()) << name;
        float peak = 0;
        for (float v : s) {
            // Checked before the peak, because `std::max(peak, NaN)` returns `peak` and would hide
            // a bad sample.
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.5f) << name << " is (nearly) silent";
        EXPECT_LE(peak, 1.0f) << name << " clips";
        // A step from silence to a loud first sample, or from a loud last one, is a click.
        if (name == "music") {
            // In a loop the last sample is followed by the first, so these two have to match
            // instead of both being near zero.
            EXPECT_LT(std::fabs(s.back() - s.front()), 0.02f) << "the loop joins without a jump";
        } else {
            EXPECT_LT(std::fabs(s.front()), 0.01f) << name << " starts with a click";
            EXPECT_LT(std::fabs(s.back()), 0.01f) << name << " ends with a click";
        }
    }
    // 32 beats of 60 / 112 s each, about 17.14 s.
    EXPECT_NEAR(lib.find("music")->duration(), 8 * 4 * 60.0 / 112, 1e-4) << "eight whole bars, so it loops on the beat";
}

TEST(AudioClips, UnknownClipNameStopsTheLoad) {
    // The process id keeps test runs at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("cc-audio-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "scenes");
    std::filesystem::create_directories(dir / "templates");
    std::filesystem::create_directories(dir / "sounds");
    std::ofstream(dir / "scenes/S.json") << R"({"objects": [{"name": "Fx", "behaviours": [{"type": "SoundPlayer", "clip": "kazoo"}]}]})";
    // A library with a single clip makes the list in the expected message exactly [tick].
    std::ofstream(dir / "sounds/sounds.json") << R"({"sounds": {"tick": {"seconds": 0.1, "loop": false, "layers": [
        {"kind": "bell", "start": 0, "note": 0, "release": 0.05, "gain": 1}]}}})";
    Engine e(dir.string());
    // Types have to be registered before the scene loads, or "SoundPlayer" itself would be
    // unknown.
    registerEngineTypes(e.types());
    try {
        e.loadSceneNow("S");
        ADD_FAILURE() << "loaded";
    } catch (const LoadError& err) {
        std::string m = err.what();
        EXPECT_NE(m.find("S.json: /objects/0/behaviours/0/clip: expected one of the sound clips [tick]"), std::string::npos) << m;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cc
