// The keyed angle table: exact matches, first entry wins, misses repeat the last hit.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "game/storage/InfoStart.h"

namespace cc::test {
namespace {

TEST(InfoStartTest, LookupsInSequence) {
    Engine engine;
    auto& info = engine.createObject("Info").addBehaviour<InfoStart>();
    info.infoStarts = {{"Run", 30}, {"Fly", -45.5f}, {"Run", 99}};
    struct Step { const char* key; float angle; };
    const Step steps[] = {
        {"Swim", 0},     // nothing found yet
        {"Fly", -45.5f},
        {"fly", -45.5f},  // case matters: a miss repeats the last hit
        {"Run", 30},      // the first of two equal keys
        {"", 30},
    };
    for (const Step& s : steps) EXPECT_FLOAT_EQ(info._getInfo(s.key), s.angle) << '"' << s.key << '"';
}

}  // namespace
}  // namespace cc::test
