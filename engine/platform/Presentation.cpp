#include "engine/platform/Presentation.h"

#include <stdexcept>

#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/ui/UISystem.h"

namespace cc {

void installPresentation(Engine& engine, const PresentationOptions& options) {
    // The sprite library is itself a system: made now, not from inside some system's hook later.
    SpriteLibrary::of(engine);
    std::unique_ptr<RenderBackend> backend;
    if (options.headless) {
        backend = std::make_unique<NullRenderBackend>();
    } else {
        if (!options.window) throw std::invalid_argument("installPresentation: a window is needed unless headless");
        backend = options.window->createRenderBackend(options.fontPath);
    }
    engine.addSystem<RenderSystem>(engine, std::move(backend));
    engine.addSystem<UISystem>(engine);
}

}  // namespace cc
