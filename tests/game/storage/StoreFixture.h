#pragma once
// A round-free world for progress tests: a game session on a settings store in a scratch folder.
// Each test starts with the process-wide flags and balance at their start values, since the
// session of the test before put them back when it ended.
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Engine.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/core/BadLogic.h"
#include "game/storage/CoinManager.h"
#include "session/GameSession.h"
#include "support/SettingsTestSupport.h"

namespace cc::test {

class StoreFixture : public ::testing::Test {
protected:
    /// `options` says what else the test needs (a host bridge, round lines); the store is the
    /// fixture's own.
    explicit StoreFixture(SessionOptions options = {})
        : store(std::make_unique<SettingsStore>(dir.path())), session(onStore(std::move(options), store.get())) {}

    /// What a later run of the game would find: the file as last saved, read by a new store.
    std::unique_ptr<SettingsStore> reopened() const { return std::make_unique<SettingsStore>(dir.path()); }

    template <class T>
    T& make(const std::string& name) {
        return engine.createObject(name).addBehaviour<T>();
    }

    ScratchDir dir;
    std::unique_ptr<SettingsStore> store;
    GameSession session;
    Engine& engine = session.engine();

private:
    static SessionOptions onStore(SessionOptions options, SettingsStore* store) {
        options.store = store;
        return options;
    }
};

}  // namespace cc::test
