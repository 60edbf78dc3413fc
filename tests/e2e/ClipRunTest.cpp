// Clips of a replay through the real binary: --clip writes a GIF or an animated WebP that the
// formats' own decoders read back with the frames and the size it printed, at the clip's frame
// rate; its frames are the game's renderer's pictures of the replay's steps (within what the GIF's
// palette and WebP's compression change); a replay that is refused makes no clip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "BinaryRun.h"
#include "app/ClipRenderer.h"
#include "engine/services/clip/ClipEncoder.h"
#include "engine/services/clip/ClipTimeline.h"
#include "engine/services/replay/ReplayFile.h"
#include "support/ClipDecoder.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// One recorded round for every case: map 0 launched at full power, its first hit at 1.7 s.
class ClipRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new ScratchDir;
        replay_ = (*dir_ / "round.ccreplay").string();
        const BinaryOutput live = runBinary("--headless --launch 1 --seed 1 --save-replay '" + replay_ +
                                            "' --data-dir '" + (*dir_ / "data").string() + "' 2>&1");
        ASSERT_EQ(live.status, 0);
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }

    /// Runs --clip with `flags`; the one line it prints.
    static std::string clip(const std::string& out, const std::string& flags, int* status = nullptr) {
        const BinaryOutput run = runBinary("--clip '" + replay_ + "' --out '" + out + "' " + flags + " 2>&1");
        if (status) *status = run.status;
        return run.lines.empty() ? "" : run.lines.back();
    }

    static ScratchDir* dir_;
    static std::string replay_;
};

ScratchDir* ClipRun::dir_ = nullptr;
std::string ClipRun::replay_;

/// The frame count a clip's line gives ("c.gif 640x360 75 frames ...").
size_t framesPrinted(const std::string& line) {
    std::istringstream words(line);
    std::string path, size;
    size_t frames = 0;
    words >> path >> size >> frames;
    return frames;
}

/// The frames as shown, one per frame time: a WebP keeps a frame that repeats the one before as
/// the one before shown longer. Fails the test for a delay that is not a whole number of frames.
std::vector<const std::vector<uint8_t>*> shownFrames(const DecodedClip& clip) {
    std::vector<const std::vector<uint8_t>*> shown;
    const int frameMs = 1000 / kClipFps;
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        EXPECT_TRUE(clip.delaysMs[i] > 0 && clip.delaysMs[i] % frameMs == 0)
            << "frame " << i << ": " << clip.delaysMs[i];
        for (int ms = 0; ms < clip.delaysMs[i]; ms += frameMs) shown.push_back(&clip.frames[i]);
    }
    return shown;
}

/// How far two pictures are apart: the mean difference of a channel, and the share of pixels
/// some channel of which differs by more than `far`.
struct Difference {
    double mean = 0, farShare = 0;
};

Difference differenceOf(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int far) {
    Difference d;
    size_t farPixels = 0;
    for (size_t p = 0; p < a.size(); p += 4) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int diff = std::abs(int(a[p + c]) - int(b[p + c]));
            d.mean += diff;
            most = std::max(most, diff);
        }
        if (most > far) ++farPixels;
    }
    d.mean /= double(a.size() / 4 * 3);
    d.farShare = double(farPixels) / double(a.size() / 4);
    return d;
}

TEST_F(ClipRun, WritesClipsTheDecodersReadWithThePrintedFramesAndSize) {
    struct Case {
        const char* file;
        std::string flags;
        size_t frames;  // 0: as many as it printed, at least the default span's 3 s
        int width, height;
    };
    // Before the first hit the round runs at real time: a second of it is 25 frames, 50 at half speed.
    const Case cases[] = {
        {"a.gif", "--from 0.5 --to 1.5", 25, 640, 360},
        {"a.webp", "--from 0.5 --to 1.5", 25, 640, 360},
        {"slow.gif", "--from 0.5 --to 1.5 --speed 0.5 --size 320x180", 50, 320, 180},
        {"big.webp", "--from 0.5 --to 0.7 --size 1280x720 --hud", 5, 1280, 720},
        {"best.gif", "", 0, 640, 360},
        {"BEST.WEBP", "", 0, 640, 360},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.flags);
        const std::string out = (*dir_ / c.file).string();
        int status = -1;
        const std::string line = clip(out, c.flags, &status);
        ASSERT_EQ(status, 0) << line;
        EXPECT_THAT(line, StartsWith(out + " " + std::to_string(c.width) + "x" + std::to_string(c.height) + " "));
        const DecodedClip decoded = decodeClip(out);
        EXPECT_EQ(decoded.width, c.width);
        EXPECT_EQ(decoded.height, c.height);
        const size_t frames = shownFrames(decoded).size();
        EXPECT_EQ(frames, framesPrinted(line));
        if (c.frames)
            EXPECT_EQ(frames, c.frames);
        else
            EXPECT_GE(frames, size_t(3 * kClipFps));
    }
}

TEST_F(ClipRun, FramesAreTheRenderersPicturesOfTheirSteps) {
    const ReplayRecord record = loadReplay(replay_);
    ClipRenderer renderer(record, ClipLook{});
    const ClipSpan span = defaultClipSpan(record);
    const std::vector<uint32_t> steps = clipSteps(renderer.frames(), record, span);
    struct Case {
        const char* file;
        double mean;  // the mean difference of a channel allowed
        int far;      // the difference few pixels (under 1 %) may exceed: edges the encoding smooths
    };
    const Case cases[] = {{"match.gif", 2.5, 24}, {"match.webp", 4.0, 48}};
    char from[32], to[32];
    std::snprintf(from, sizeof from, "%.6f", span.from);
    std::snprintf(to, sizeof to, "%.6f", span.to);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string out = (*dir_ / c.file).string();
        ASSERT_THAT(clip(out, std::string("--from ") + from + " --to " + to), HasSubstr(" frames "));
        const DecodedClip decoded = decodeClip(out);
        const auto shown = shownFrames(decoded);
        ASSERT_EQ(shown.size(), steps.size());
        // Frames drawn in the middle of the clip, at the hit, and last, each reached afresh.
        for (size_t k : {steps.size() / 3, steps.size() / 2, steps.size() - 1}) {
            SCOPED_TRACE("frame " + std::to_string(k) + ", step " + std::to_string(steps[k]));
            ClipRenderer fresh(record, ClipLook{});
            const Difference d = differenceOf(*shown[k], fresh.frame(steps[k]), c.far);
            EXPECT_LT(d.mean, c.mean);
            EXPECT_LT(d.farShare, 0.01);
        }
    }
}

TEST_F(ClipRun, ARefusedReplayMakesNoClip) {
    const std::string damaged = (*dir_ / "damaged.ccreplay").string();
    std::filesystem::copy_file(replay_, damaged, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(damaged, 300);
    const std::string out = (*dir_ / "none.gif").string();
    const BinaryOutput run = runBinary("--clip '" + damaged + "' --out '" + out + "' 2>&1");
    EXPECT_EQ(run.status, 2);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_THAT(run.lines.back(), HasSubstr("byte"));
    EXPECT_FALSE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace cc::test
