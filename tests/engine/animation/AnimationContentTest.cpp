// Every controller under content/animations reads cleanly, and the shared panel controller moves
// a panel in and out the way the menus expect.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"

namespace cc {
namespace {

// Turns each .json controller in the content tree's animations folder into its own test that
// parses it, then plays the shared PanelPop controller on a bare panel. The names are gathered
// when the program starts, so a new file is covered without a code change. The panel test halts
// game time and drives frames by hand, so only a machine on unscaled time can reach the expected
// states.
std::vector<std::string> controllerNames() {
    std::vector<std::string> names;
    std::filesystem::path dir = std::filesystem::path(CRASHCOURSE_CONTENT_DIR) / "animations";
    if (std::filesystem::is_directory(dir))
        for (auto& f : std::filesystem::directory_iterator(dir))
            if (f.path().extension() == ".json") names.push_back(f.path().stem().string());
    // Directory iteration order is unspecified; sorting keeps the test order stable.
    std::sort(names.begin(), names.end());
    return names;
}

class AnimationContent : public ::testing::TestWithParam<std::string> {};

TEST_P(AnimationContent, ReadsCleanly) {
    Engine e;
    EXPECT_NO_THROW(AnimationLibrary::of(e).controller(GetParam()));
}

// The file stem becomes the test's name, so googletest needs it to be letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Files, AnimationContent, ::testing::ValuesIn(controllerNames()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

TEST(AnimationContent, PanelPopShowsAndHidesOnRealTime) {
    Engine e;
    GameObject& panel = e.createObject("Panel");
    auto& group = panel.addBehaviour<CanvasGroup>();
    auto& anim = panel.addBehaviour<Animator>();
    anim.unscaledTime = true;
    anim.setController(AnimationLibrary::of(e).controller("PanelPop"));
    e.time().timeScale = 0;
    anim.setTrigger("show");
    for (int i = 0; i < 30; ++i) e.frame(1.0 / 60);
    EXPECT_EQ(anim.currentState(), "Shown");
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(panel.transform().localScale(), Vec2(1, 1));
    anim.reset();
    anim.setTrigger("hide");
    for (int i = 0; i < 30; ++i) e.frame(1.0 / 60);
    EXPECT_EQ(anim.currentState(), "Hidden");
    EXPECT_EQ(group.alpha, 0.0f);
}

}  // namespace
}  // namespace cc
