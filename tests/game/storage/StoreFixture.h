#pragma once
// A round-free world for progress tests: an engine with the game's types, a settings store in a
// scratch folder, and the process-wide flags and balance back at their start values.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "support/SettingsTestSupport.h"
#include "game/GameTypes.h"
#include "game/core/BadLogic.h"
#include "game/storage/CoinManager.h"

namespace cc::test {

class StoreFixture : public ::testing::Test {
protected:
    StoreFixture() : store(std::make_unique<SettingsStore>(dir.path())) {
        registerGameTypes(engine.types());
        engine.setSettings(store.get());
        BadLogic::nameMap = 0;
        BadLogic::playing = false;
        BadLogic::pause = false;
        CoinManager::Reset();
    }
    ~StoreFixture() override { engine.setSettings(nullptr); }

    /// What a later run of the game would find: the file as last saved, read by a new store.
    std::unique_ptr<SettingsStore> reopened() const { return std::make_unique<SettingsStore>(dir.path()); }

    template <class T>
    T& make(const std::string& name) {
        return engine.createObject(name).addBehaviour<T>();
    }

    ScratchDir dir;
    Engine engine;
    std::unique_ptr<SettingsStore> store;
};

}  // namespace cc::test
