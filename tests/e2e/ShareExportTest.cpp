// A clip made for sharing on a worker, by the game's binary, from a recorded round: it finishes
// as a clip the decoder reads at the size and frame count asked for, under a name of its own that
// never replaces another clip; a cancelled one stops and a failed one says why, and neither leaves
// anything in the folder. In the round scene the 分享 button shows while the viewer is open, and
// its dialog makes the clip picked into the pictures folder while the frames go on, then opens
// that folder with xdg-open, the folder given as one argument whatever its name holds.
#include "game/share/ClipShareJob.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "BinaryRun.h"
#include "RoundSceneFixture.h"
#include "engine/services/clip/ClipEncoder.h"
#include "engine/services/clip/ClipTimeline.h"
#include "engine/services/replay/ReplayFile.h"
#include "engine/services/replay/ReplayViewer.h"
#include "engine/ui/Text.h"
#include "game/share/ShareDialog.h"
#include "game/share/ShareRenderer.h"
#include "support/ClipDecoder.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAre;

/// Waits (at most a minute) for the job to end; its state then.
ClipShareJob::State finished(const ClipShareJob& job) {
    for (int i = 0; i < 6000 && job.state() == ClipShareJob::State::Running; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return job.state();
}

std::vector<std::string> namesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

/// A full-power round on foot saved with --save-replay in `scratch`, read back.
ReplayRecord recordedRound(const std::filesystem::path& scratch) {
    const std::string replay = (scratch / "round.ccreplay").string();
    const int status = runBinary("--headless --launch 1 --seed 1 --save-replay '" + replay + "' --data-dir '" +
                                 (scratch / "data").string() + "' >/dev/null 2>&1")
                           .status;
    EXPECT_EQ(status, 0) << "the round to share was not recorded";
    return loadReplay(replay);
}

class ShareExport : public ::testing::Test {
protected:
    void SetUp() override {
        record_ = recordedRound(scratch_.path());
    }

    ClipShareRequest request(double from, double to, int width, const char* extension) {
        ClipShareRequest r;
        r.record = record_;
        r.order.span = {from, to, 1};
        r.order.width = width;
        r.order.height = width * 9 / 16;
        r.order.extension = extension;
        r.folder = scratch_ / "Pictures" / "Crashcourse";
        r.name = "crashcourse-Course0-100-20270104-120000";
        r.renderer = {CRASHCOURSE_BINARY};
        return r;
    }

    ScratchDir scratch_;
    ReplayRecord record_;
};

TEST_F(ShareExport, AFinishedClipGetsANameOfItsOwn) {
    const ClipShareRequest asked = request(1.0, 2.0, 320, ".gif");
    ReplayFrames frames(record_);
    const size_t expectedFrames = clipSteps(frames, record_, asked.order.span).size();
    std::vector<std::filesystem::path> saved;
    for (int copy = 0; copy < 2; ++copy) {
        ClipShareJob job(asked);
        ASSERT_EQ(finished(job), ClipShareJob::State::Done) << job.error();
        EXPECT_FLOAT_EQ(job.progress(), 1);
        saved.push_back(job.saved());
    }
    EXPECT_THAT(namesIn(asked.folder), UnorderedElementsAre("crashcourse-Course0-100-20270104-120000.gif",
                                                            "crashcourse-Course0-100-20270104-120000-2.gif"));
    const DecodedClip clip = decodeClip(saved[0].string());
    EXPECT_EQ(clip.width, 320);
    EXPECT_EQ(clip.height, 180);
    size_t shown = 0;  // a frame repeating the one before may be kept as that one shown longer
    for (int ms : clip.delaysMs) shown += size_t(ms / (1000 / kClipFps));
    EXPECT_EQ(shown, expectedFrames);
}

TEST_F(ShareExport, CancelledOrFailedClipsLeaveNothing) {
    {
        // The whole round, large: long enough to cancel.
        ClipShareJob job(request(0, record_.header.steps * record_.header.stepSeconds, 1280, ".webp"));
        for (int i = 0; i < 6000 && job.progress() == 0 && job.state() == ClipShareJob::State::Running; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_GT(job.progress(), 0) << "the progress is told while the clip is drawn; " << job.error();
        job.cancel();
        EXPECT_EQ(finished(job), ClipShareJob::State::Cancelled);
    }
    EXPECT_THAT(namesIn(scratch_ / "Pictures" / "Crashcourse"), testing::IsEmpty());

    ClipShareRequest refused = request(1.0, 2.0, 320, ".gif");
    refused.renderer.push_back("--no-such-flag");  // a renderer that refuses to start
    ClipShareJob job(refused);
    EXPECT_EQ(finished(job), ClipShareJob::State::Failed);
    EXPECT_THAT(job.error(), HasSubstr("--no-such-flag"));
    EXPECT_THAT(namesIn(refused.folder), testing::IsEmpty());
}

/// The round scene with the viewer's share dialog, HOME moved to a scratch folder with a Pictures
/// folder (and no user-dirs.dirs), the binary as the renderer, and an xdg-open first on PATH that
/// writes down the arguments it was given. The home folder's name holds what a shell would split
/// or run.
class ShareInRound : public RoundSceneFixture {
protected:
    void SetUp() override {
        record_ = recordedRound(scratch_.path());
        std::filesystem::create_directories(home_ / "Pictures");
        if (const char* home = std::getenv("HOME")) homeBefore_ = home;
        ::setenv("HOME", home_.c_str(), 1);
        std::filesystem::create_directories(scratch_ / "bin");
        std::ofstream(scratch_ / "bin" / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '"
                                                     << (scratch_ / "opened").string() << "'\n";
        std::filesystem::permissions(scratch_ / "bin" / "xdg-open", std::filesystem::perms::owner_all);
        if (const char* path = std::getenv("PATH")) pathBefore_ = path;
        ::setenv("PATH", ((scratch_ / "bin").string() + ":" + pathBefore_.value_or("/usr/bin:/bin")).c_str(), 1);
        ShareRenderer::provide(ShareRenderer{{CRASHCOURSE_BINARY}, scratch_ / "data"});
        engine.loadSceneNow("Main");
        for (int i = 0; i < 5; ++i) engine.frame(kFrame);
    }
    void TearDown() override {
        if (homeBefore_) ::setenv("HOME", homeBefore_->c_str(), 1);
        if (pathBefore_) ::setenv("PATH", pathBefore_->c_str(), 1);
        ShareRenderer::provide(std::nullopt);
    }

    bool shown(const std::string& path) { return object(kDialog + path).activeInHierarchy(); }
    std::string textOf(const std::string& path) { return object(kDialog + path).getBehaviour<Text>()->text; }

    const std::string kDialog = "ShareCanvas/Share";
    ScratchDir scratch_;
    ReplayRecord record_;
    const std::filesystem::path home_ = scratch_ / "a home; $(false) 'x'";
    std::optional<std::string> homeBefore_, pathBefore_;
};

TEST_F(ShareInRound, TheViewersShareButtonMakesTheClipPickedIntoThePicturesFolder) {
    EXPECT_FALSE(shown("/ShareButton")) << "no viewer open";
    ReplayViewer::of(engine).open(record_, 0, 1, true);
    engine.frame(kFrame);
    ASSERT_TRUE(shown("/ShareButton"));

    ASSERT_TRUE(button(kDialog + "/ShareButton").click());
    engine.frame(kFrame);
    EXPECT_TRUE(shown("/Panel/Card/Choose"));
    EXPECT_FALSE(shown("/ShareButton"));
    EXPECT_FALSE(ReplayViewer::of(engine).playhead()->playing()) << "the replay waits while the dialog is open";
    EXPECT_EQ(textOf("/Panel/Card/Choose/Span/Button/Value"), "精彩瞬间");
    ASSERT_TRUE(button(kDialog + "/Panel/Card/Choose/Format/Button").click());
    EXPECT_EQ(textOf("/Panel/Card/Choose/Format/Button/Value"), "WebP");

    ASSERT_TRUE(button(kDialog + "/Panel/Card/Choose/Export").click());
    EXPECT_TRUE(shown("/Panel/Card/Progress"));
    const ShareDialog* dialog = object(kDialog).getBehaviour<ShareDialog>();
    for (int i = 0; i < 6000 && dialog->job(); ++i) {
        engine.frame(kFrame);  // the game goes on drawing meanwhile
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(shown("/Panel/Card/Done"));
    EXPECT_EQ(textOf("/Panel/Card/Done/Title"), "已保存到");
    const std::filesystem::path folder = home_ / "Pictures" / "Crashcourse";
    const std::vector<std::string> saved = namesIn(folder);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_THAT(saved[0], testing::MatchesRegex("crashcourse-Course0-[0-9]+-[0-9]{8}-[0-9]{6}\\.webp"));
    EXPECT_THAT(textOf("/Panel/Card/Done/Detail"), HasSubstr("~/Pictures/Crashcourse\n" + saved[0]));
    EXPECT_EQ(decodeClip((folder / saved[0]).string()).width, 640);

    ASSERT_TRUE(shown("/Panel/Card/Done/OpenFolder")) << "xdg-open is on PATH";
    ASSERT_TRUE(button(kDialog + "/Panel/Card/Done/OpenFolder").click());
    for (int i = 0; i < 500 && readText(scratch_ / "opened").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(readText(scratch_ / "opened"), folder.string() + "\n") << "the folder as one argument, as it is";

    ASSERT_TRUE(button(kDialog + "/Panel/Card/Done/Ok").click());
    ReplayViewer::of(engine).close();
    engine.frame(kFrame);
    EXPECT_FALSE(shown("/Panel"));
    EXPECT_FALSE(shown("/ShareButton")) << "the viewer is closed";
}

TEST(ClipFileName, NamesTheMapTheScoreAndTheDateInFileSafeLetters) {
    const std::string name = clipFileName("Big Hill/2", 1234, 0);
    EXPECT_THAT(name, testing::MatchesRegex("crashcourse-Big_Hill_2-1234-19(69|70)[0-9]{4}-[0-9]{6}"));
}

}  // namespace
}  // namespace cc::test
