// The vehicle gallery through the real renderer (under a private Xvfb): every vehicle of the
// roster parked with its rider, let go and settled for half a second. Each must show its own
// colours where it stands, its rider must still be aboard, and the rider must be seen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "PixelChecks.h"
#include "XvfbDisplay.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Presentation.h"
#include "engine/platform/sdl/PngImage.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/platform/sdl/WindowLoop.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/ragdoll/PlayerMovement.h"
#include "game/vehicles/VehiclesMovement.h"
#include "session/GameSession.h"

namespace cc::test {
namespace {

bool near(Rgba8 p, Rgba8 want, int tolerance = 14) { return sameColour(p, want, tolerance); }

struct Look {
    const char* vehicle;   // the template's root name
    Rgba8 colour;          // a colour of its own picture
    int atLeast;           // pixels of it around the vehicle
    const char* what;
};

// The colours each vehicle is known by, from its pictures.
const Look kLooks[] = {
    {"PowerChair", {0xE5, 0x39, 0x35}, 60, "red wheel rims"},
    {"KidsMotorbike", {0xFF, 0x5F, 0xA2}, 80, "pink body"},
    {"HospitalBed", {0x5A, 0xA0, 0xD8}, 800, "blue mattress"},
    {"Hoverboard", {0x4B, 0x2A, 0x7B}, 300, "purple deck"},
    {"SUV", {0xC8, 0x34, 0x2B}, 4000, "red body"},
    {"Motorbike", {0x17, 0x18, 0x1B}, 150, "black tank"},
    {"MountainBike", {0x2F, 0xAE, 0x62}, 150, "green frame"},
    {"SmallCar", {0x3D, 0x8B, 0xD9}, 3000, "blue body"},
    {"BombJeep", {0x5D, 0x6B, 0x31}, 3000, "olive body"},
    {"Bulldozer", {0xF2, 0xA5, 0x16}, 3000, "yellow body"},
    {"ShoppingCart", {0xB8, 0xC1, 0xC9}, 300, "wire basket"},
};

class VehicleGalleryScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xvfb.ok()) GTEST_FAIL() << xvfb.error();
        dir = std::filesystem::temp_directory_path() / ("cc-vehicles-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        WindowOptions w;
        w.renderDriver = "software";
        w.vsync = false;
        w.pauseWhenUnfocused = false;
        window.open(w);
        PresentationOptions p;
        p.headless = false;
        p.window = &window;
        session.installPresentation(p);
        engine.loadSceneNow("VehicleGallery");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    RgbaImage shoot(long frames) {
        WindowLoopOptions o;
        o.screenshotPath = (dir / "vehicles.png").string();
        o.screenshotAtFrame = frames;
        o.fixedStep = 1.0 / 60.0;
        runWindowLoop(engine, window, o);
        if (std::getenv("CC_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(o.screenshotPath, "/tmp/vehicles.png", std::filesystem::copy_options::overwrite_existing);
        return readPng(o.screenshotPath);
    }

    /// Pixels of `colour` in the canvas box of world corners a and b.
    int count(const RgbaImage& img, Vec2 a, Vec2 b, const std::function<bool(Rgba8)>& test) {
        const Camera& camera = *Camera::main(engine);
        Vec2 p = camera.worldToCanvas(a), q = camera.worldToCanvas(b);
        int x0 = std::max(0, int(std::min(p.x, q.x))), x1 = std::min(img.width, int(std::max(p.x, q.x)));
        int y0 = std::max(0, int(std::min(p.y, q.y))), y1 = std::min(img.height, int(std::max(p.y, q.y)));
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(img.at(x, y)) ? 1 : 0;
        return n;
    }

    XvfbDisplay xvfb;
    std::filesystem::path dir;
    SdlWindow window;  // outlives the engine that draws into it
    GameSession session{drawn()};
    Engine& engine = session.engine();

private:
    static SessionOptions drawn() {
        SessionOptions o;
        o.headless = false;
        return o;
    }
};

TEST_F(VehicleGalleryScreenshot, EveryVehicleShowsItsColoursWithItsRiderAboard) {
    RgbaImage img = shoot(30);
    ASSERT_EQ(img.width, 1280);
    std::vector<VehiclesMovement*> parked = engine.findAll<VehiclesMovement>();
    ASSERT_EQ(parked.size(), std::size(kLooks));
    for (const Look& look : kLooks) {
        SCOPED_TRACE(look.vehicle);
        VehiclesMovement* vehicle = nullptr;
        for (VehiclesMovement* v : parked)
            if (v->gameObject().name() == look.vehicle) vehicle = v;
        ASSERT_TRUE(vehicle);
        const Vec2 at = vehicle->rg2d->position();
        const Vec2 low = at + Vec2{-2.2f, -0.1f}, high = at + Vec2{2.2f, 2.6f};
        EXPECT_GE(count(img, low, high, [&](Rgba8 p) { return near(p, look.colour); }), look.atLeast) << look.what;

        PlayerMovement* rider = vehicle->playerMovenent.get();
        ASSERT_TRUE(rider);
        EXPECT_FALSE(vehicle->playerExit) << "the rider is still in the seat";
        const Vec2 head = rider->gameObject().findChild("spine/spine (1)/spine (2)/head")->transform().position();
        auto skin = [](Rgba8 p) { return p.r > 150 && p.r - p.b > 70 && p.g > 100 && p.g < p.r; };
        EXPECT_GE(count(img, head + Vec2{-0.2f, -0.05f}, head + Vec2{0.25f, 0.4f}, skin), 40) << "the rider's head is seen";
    }
}

}  // namespace
}  // namespace cc::test
