// The label font: a font file named on purpose must exist; otherwise the system's Chinese font is
// found (the machines this game is built on install fonts-wqy-microhei).
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "engine/render/sdl/FontLocator.h"

namespace cc {
namespace {

TEST(FontLocator, ARequestedFontMustExist) {
    EXPECT_THROW(locateCjkFont("/no/such/font.ttf"), std::runtime_error);
}

TEST(FontLocator, FindsTheSystemsChineseFont) {
    std::string path = locateCjkFont("");
    ASSERT_FALSE(path.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
    EXPECT_EQ(locateCjkFont(path), path);
}

}  // namespace
}  // namespace cc
