// The SDL backend on SDL's dummy driver (no sound card needed): voices start on channels,
// stop, and a voice id that has ended is ignored; without any device a windowed run falls back to
// silence.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/sdl/SdlAudioBackend.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace cc {
namespace {

TEST(SdlAudioBackend, PlaysAndStopsVoicesOnTheDummyDevice) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto backend = SdlAudioBackend::open();
    unsetenv("SDL_AUDIODRIVER");
    if (!backend) GTEST_SKIP() << "SDL has no dummy audio driver here";
    AudioClipLibrary lib = AudioClipLibrary::fromFile(AudioClipLibrary::contentFile(CRASHCOURSE_CONTENT_DIR));
    int a = backend->start(*lib.find("explosion"), 1, false);
    int b = backend->start(*lib.find("music"), 0.5f, true);
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_NE(a, b);
    EXPECT_TRUE(backend->sounding(a));
    EXPECT_TRUE(backend->sounding(b));
    backend->stop(a);
    EXPECT_FALSE(backend->sounding(a));
    EXPECT_TRUE(backend->sounding(b));
    backend->stop(a);  // already stopped: nothing happens
    backend->setVolume(b, 0);
    EXPECT_TRUE(backend->sounding(b));
}

}  // namespace
}  // namespace cc

namespace cc {
namespace {

TEST(SdlAudioBackend, WithoutADeviceAWindowedRunPlaysSilentlyAfterOneLogLine) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Engine e;
    e.setHeadless(false);
    LogCapture log;
    AudioSystem& audio = AudioSystem::of(e);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(audio.backend().name(), "null");
    int soundLines = 0;
    for (auto& line : log.lines()) soundLines += line.find("no sound") != std::string::npos;
    EXPECT_EQ(soundLines, 1);
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace cc
