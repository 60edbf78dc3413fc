#include "session/GameSession.h"

#include "engine/EngineTypes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/achievements/DesktopAchievementService.h"
#include "engine/services/host/InstallHostBridge.h"
#include "engine/services/replay/ReplayViewer.h"
#include "engine/services/storage/PosixFileOps.h"
#include "engine/services/storage/SettingsStore.h"
#include "game/GameTypes.h"
#include "game/courses/CourseShelf.h"
#include "game/savedreplays/RoundRecording.h"
#include "game/storage/StoredKeys.h"
#include "session/ProcessGlobals.h"

using namespace cc;

GameSession::GameSession(SessionOptions options)
    : engine_(options.contentDir.empty() ? std::make_unique<Engine>() : std::make_unique<Engine>(options.contentDir)) {
    // Every sprite file is checked before anything else, drawn or not, so that a run refuses a
    // broken picture the same way either way.
    SpriteLibrary::checkAll(*engine_);
    openStore(options);
    engine_->setHeadless(options.headless);
    if (options.seed) engine_->random().seed(*options.seed);
    registerTypes();
    if (options.date) Clock::of(*engine_).setDate(*options.date);
    installServices(options);
    // Only once the window and its sound are up: no thread may run while SDL starts them.
    if (options.presentation && !options.presentation->headless) SpriteLibrary::readAhead(*engine_);
}

GameSession::~GameSession() {
    engine_.reset();  // its objects go first: what they do as they go may still touch the globals
    resetProcessGlobals();
}

void GameSession::saveUnsavedProgress() {
    if (store_ && store_->hasUnsavedChanges()) store_->save();
}

void GameSession::openStore(const SessionOptions& options) {
    store_ = options.store;
    if (!store_ && options.dataDir) {
        ownStore_ = std::make_unique<SettingsStore>(*options.dataDir, posixFileOps(), warnUser);
        store_ = ownStore_.get();
        ownStore_->reportTextsUnderNumberKeys(StoredKeys::numberKeys);
        achievements_ = std::make_unique<DesktopAchievementService>(
            AchievementCatalog::load(AchievementCatalog::defaultPath(engine_->contentDir())), *options.dataDir,
            posixFileOps(), warnUser);
        engine_->setAchievements(achievements_.get());
    }
    if (options.dataDir) CourseShelf::setDataDir(*options.dataDir);
    engine_->setSettings(store_);
}

/// The game's layers first: the types' content names them.
void GameSession::registerTypes() {
    defineGameLayers();
    registerEngineTypes(engine_->types());
    registerGameTypes(engine_->types());
}

void GameSession::installServices(SessionOptions& options) {
    if (options.presentation && options.openWindow) options.openWindow(*options.presentation);
    if (options.physics) PhysicsWorld::of(*engine_);
    if (options.recordRounds) engine_->addSystem<RoundRecording>(*engine_);
    if (options.host) installHost(*options.host);
    // Before the UI: the viewer's step keys are read ahead of the focus ring's arrows.
    ReplayViewer::of(*engine_);
    if (options.presentation) installPresentation(*options.presentation);
    if (options.audio) AudioSystem::of(*engine_);
}

HostBridge& GameSession::installHost(const HostOptions& options) {
    host_ = &installHostBridge(*engine_, options);
    return *host_;
}

void GameSession::installPresentation(const PresentationOptions& options) {
    cc::installPresentation(*engine_, options);
}
