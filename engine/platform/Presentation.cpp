#include "engine/platform/Presentation.h"

#include <stdexcept>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowMode.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UISystem.h"

namespace cc {

namespace {

// No frames run while the window is paused; the sound stops with them, so what is heard stays in
// step with the players' clocks. The audio may join the engine after the presentation.
void holdSoundWhilePaused(Engine& engine, Window& window) {
    window.onPausedChanged = [&engine](bool paused) {
        if (AudioSystem* audio = engine.system<AudioSystem>()) audio->setPaused(paused);
    };
}

}  // namespace

void installPresentation(Engine& engine, const PresentationOptions& options) {
    // The sprite library is itself a system: made now, not from inside some system's hook later.
    SpriteLibrary::of(engine);
    std::unique_ptr<RenderBackend> backend;
    if (options.headless) {
        backend = std::make_unique<NullRenderBackend>();
    } else {
        if (!options.window) throw std::invalid_argument("installPresentation: a window is needed unless headless");
        backend = options.window->createRenderBackend(options.fontPath);
        holdSoundWhilePaused(engine, *options.window);
        engine.addSystem<WindowMode>(*options.window);
    }
    engine.addSystem<RenderSystem>(engine, std::move(backend));
    engine.addSystem<UISystem>(engine);
}

}  // namespace cc
