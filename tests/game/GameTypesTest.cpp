// The game's real registration: every engine and game type, field and handler is declared once.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/EngineTypes.h"
#include "engine/scene/TypeRegistry.h"
#include "game/GameTypes.h"

namespace {

TEST(GameTypes, EngineAndGameRegisterEveryNameOnceAndASecondListIsRefused) {
    cc::TypeRegistry registry;
    ASSERT_NO_THROW(cc::registerEngineTypes(registry));
    ASSERT_NO_THROW(registerGameTypes(registry));
    std::vector<std::string> names = registry.names();
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const char* name : {"Rigidbody", "Button", "ScoreManager", "VehiclesMovement"})
        EXPECT_NE(registry.find(name), nullptr) << name;
    try {
        registerGameTypes(registry);
        FAIL() << "the game's types were registered twice without complaint";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("is registered twice"), std::string::npos) << e.what();
    }
}

}  // namespace
