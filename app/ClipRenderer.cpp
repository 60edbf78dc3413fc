#include "app/ClipRenderer.h"

#include "engine/platform/ContentDir.h"
#include "engine/platform/sdl/OffscreenWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/services/clip/ClipEncoder.h"
#include "engine/camera/FollowCamera.h"
#include "engine/services/replay/ReplayViewer.h"
#include "engine/ui/Canvas.h"
#include "game/core/BadLogic.h"
#include "game/core/MaybeMissing.h"
#include "game/core/PlayerControlManager.h"
#include "game/menus/MapManager.h"
#include "game/vehicles/VehiclesManager.h"
#include "session/GameSession.h"

using namespace cc;

namespace {

const char* const kRoundScene = "Main";
// Frames the round scene runs before the record is shown on it: its first frame, the vehicle chosen
// and the figure put back on it, and the frame whose end destroys the figure it replaced.
constexpr int kSetUpFrames = 3;
// The clip's frames are drawn on the frame clock of the clip itself.
constexpr double kFrameSeconds = 1.0 / kClipFps;

}  // namespace

ClipRenderer::ClipRenderer(const ReplayRecord& record, const ClipLook& look)
    : record_(record),
      look_(look),
      frames_(record),
      window_(std::make_unique<OffscreenWindow>(look.width, look.height)) {
    SessionOptions s;
    s.headless = false;
    s.contentDir = findContentDir(look.contentDir).string();
    s.seed = record.inputs.seed;
    s.physics = true;
    s.host = HostOptions::fromFlags("desktop", "desktop", "", false);
    s.presentation = PresentationOptions{};
    s.presentation->headless = false;
    s.openWindow = [this](PresentationOptions& p) { p.window = window_.get(); };
    session_ = std::make_unique<GameSession>(s);
    setUpRound();
    overlay_ = std::make_unique<ClipOverlay>(record_, mapName(), look_.hud);
    RenderSystem* render = session_->engine().system<RenderSystem>();
    render->addPainter(RenderSystem::kOverlayLayer,
                       [this](DrawList& list, const Letterbox& view) { overlay_->paint(list, view); });
}

ClipRenderer::~ClipRenderer() = default;

// The round scene as the round began: its map and vehicle, the figure placed by the launch
// control's first frames. The clock stands still meanwhile, so not one physics step runs. Then the
// engine's replay viewer is opened on it, as the game's own viewer is, standing still at the launch.
void ClipRenderer::setUpRound() {
    Engine& engine = session_->engine();
    window_->setDrawing(false);
    BadLogic::nameMap = record_.inputs.map;
    engine.time().timeScale = 0;
    engine.loadSceneNow(kRoundScene);
    for (int frame = 0; frame < kSetUpFrames; ++frame) {
        engine.frame(kFrameSeconds);
        if (frame == 0 && !record_.inputs.vehicle.empty() && PlayerControlManager::Instance)
            withManager(VehiclesManager::Instance,
                        [this](VehiclesManager& roster) { roster.ChangeVehicle(record_.inputs.vehicle); });
    }
    // The launch controls, the power bar and the menus are the game's before the round: not drawn.
    for (Canvas* canvas : engine.findAll<Canvas>()) canvas->gameObject().setActive(false);
    // The viewer holds the scene's clock still; the camera follows the figure on the clip's own.
    for (FollowCamera* camera : engine.findAll<FollowCamera>()) camera->unscaledTime = true;
    ReplayViewer::of(engine).open(record_, launchStep(), 1, false);
}

// The step the round was launched in: its scene then holds what the round started with.
uint32_t ClipRenderer::launchStep() const {
    for (const ReplayMark& mark : record_.marks)
        if (mark.kind == ReplayMarkKind::Launch) return std::min(mark.step, frames_.stepCount() - 1);
    return 0;
}

std::string ClipRenderer::mapName() {
    const MapManager* maps = session_->engine().findFirst<MapManager>();
    const int map = record_.header.map;
    if (!maps || map < 0 || map >= int(maps->Maps.size())) return "map " + std::to_string(map);
    const std::string& name = maps->Maps[size_t(map)].name;
    return name.substr(name.find_last_of('/') + 1);
}

// Every step's frame is the viewer moved on from the start of the round one recorded step at a
// time, each step one undrawn engine frame of the step's length: so what follows the figure with a
// lag of its own (the camera) is where it was in the game, and a frame shows the same however it
// was reached. A step before the last one drawn starts the round's scene again. A record that holds
// the view the round drew at every step needs none of that: the viewer draws each step's own view.
void ClipRenderer::moveOnTo(uint32_t step) {
    if (record_.cameras.empty()) {
        if (stepsPlayed_ > step + 1) {
            setUpRound();
            stepsPlayed_ = 0;
        }
        window_->setDrawing(false);
        for (; stepsPlayed_ <= step; ++stepsPlayed_) showStep(stepsPlayed_, record_.header.stepSeconds);
    }
    window_->setDrawing(true);
}

void ClipRenderer::showStep(uint32_t step, double seconds) {
    Engine& engine = session_->engine();
    ReplayViewer::of(engine).playhead()->jumpTo(step);
    engine.frame(seconds);
}

const std::vector<uint8_t>& ClipRenderer::frame(uint32_t step) {
    moveOnTo(step);
    overlay_->showStep(step);
    showStep(step, 0);
    return window_->pixels();
}

void ClipRenderer::write(const std::filesystem::path& path, const std::vector<uint32_t>& steps,
                         const std::function<void(size_t, size_t)>& progress) {
    // Written beside the clip and renamed over it when whole, so a clip that fails leaves no half file.
    std::string partName(1, '.');
    partName += path.stem().string() + ".part" + path.extension().string();
    const std::filesystem::path part = path.parent_path() / partName;
    try {
        std::unique_ptr<ClipEncoder> encoder = openClipEncoder(part, look_.width, look_.height);
        for (size_t i = 0; i < steps.size(); ++i) {
            encoder->add(frame(steps[i]).data());
            if (progress) progress(i + 1, steps.size());
        }
        encoder->finish();
        std::filesystem::rename(part, path);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        throw;
    }
}
