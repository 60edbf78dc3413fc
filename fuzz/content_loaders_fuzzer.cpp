// Feeds arbitrary text to every loader of content files: the strict scene and template loader
// with the game's real types, the sprite library, the animation controllers and the achievement
// catalog. Each input is tried as every kind of file. Besides the sanitizers, it checks that a
// loader either takes the text or refuses it with its own error naming the file; any other
// exception is a fault.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Engine.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/achievements/AchievementCatalog.h"
#include "session/GameSession.h"

namespace {

// Where each input is written for the scene loader, which reads files by path.
const std::filesystem::path& inputFile() {
    static const std::filesystem::path file = [] {
        auto dir = std::filesystem::temp_directory_path() / ("crashcourse-content-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        return dir / "input.json";
    }();
    return file;
}

template <class Error, class Load>
void expectLoadedOrRefused(Load&& load) {
    try {
        load();
    } catch (const Error& e) {
        if (std::string_view(e.what()).find(".json: ") == std::string_view::npos) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        cc::setStderrLogLevel(static_cast<cc::LogLevel>(int(cc::LogLevel::Error) + 1));
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string file = inputFile().string();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;

    expectLoadedOrRefused<cc::LoadError>([&] {
        GameSession session;  // a fresh loader: it keeps what it read by path
        session.engine().loader().validateFile(file);
    });
    expectLoadedOrRefused<cc::LoadError>([&] {
        cc::SpriteLibrary sprites;
        sprites.loadText(file, text);
    });
    expectLoadedOrRefused<cc::LoadError>([&] { cc::AnimatorController::parse(text, file); });
    expectLoadedOrRefused<cc::AchievementCatalogError>([&] { cc::AchievementCatalog::parse(text, file); });
    return 0;
}
