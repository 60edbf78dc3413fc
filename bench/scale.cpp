// How the frame grows with the number of vehicles: K jeeps with their seated riders (K = 1, 2, 4 ...
// 64) released with their motors on at the top of one long slope, run through the whole frame on
// the headless clock. Prints per K the mean frame, the mean time inside Box2D's step and the rest
// (frame − physics) and the touching contacts per step, then how the rest grew from K = 1 to the
// largest K against linear growth. The course alone (the slope without vehicles) is measured the
// same way and printed below the table: what part of the rest at K = 1 is the frame's own.
//
// Every K is measured --repeat times, the rounds of all K taking turns (K = 1, 2 ... 64, then again),
// and the table holds the medians: a burst of load on a shared machine then spoils one run of each K
// instead of all runs of one, and every K starts from a heap that the same runs went through.
//
//   bench/run scale [--from K] [--max K] [--frames N] [--repeat R]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Presentation.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "game/vehicles/VehiclesMovement.h"
#include "session/GameSession.h"

namespace {

using namespace cc;

constexpr double kFrame = 1.0 / 60;
constexpr float kSpacing = 9.0f;      // metres between two jeeps along the slope
constexpr float kSlopeDrop = 0.18f;   // metres of drop per metre

struct Figures {
    double frameUs = 0, physicsUs = 0, contacts = 0;
    double restUs() const { return frameUs - physicsUs; }
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

/// The median of each column over the runs of one K; the rest is the median of the runs' rests.
struct Medians {
    double frameUs, physicsUs, restUs, contacts;
};

Medians mediansOf(const std::vector<Figures>& runs) {
    std::vector<double> frame, physics, rest, contacts;
    for (const Figures& f : runs) {
        frame.push_back(f.frameUs);
        physics.push_back(f.physicsUs);
        rest.push_back(f.restUs());
        contacts.push_back(f.contacts);
    }
    return {median(frame), median(physics), median(rest), median(contacts)};
}

// The slope is laid in pieces, as a course is: one static body carrying every jeep's contacts would
// make each of Box2D's pair checks walk all of them.
void buildSlope(Engine& engine, int vehicles) {
    float length = kSpacing * float(vehicles) + 200;
    for (float x = -20; x < length; x += kSpacing) {
        GameObject& piece = engine.createObject("Slope");
        piece.setLayer(Layers::indexOf("GROUND"));
        piece.setTag("PLATFORM");
        piece.addBehaviour<EdgeCollider>().setPoints({{x, -x * kSlopeDrop}, {x + kSpacing, -(x + kSpacing) * kSlopeDrop}});
    }
}

Figures run(int vehicles, int frames) {
    SessionOptions options;
    options.presentation = PresentationOptions{};
    GameSession session(options);
    Engine& engine = session.engine();
    PhysicsWorld& physics = PhysicsWorld::of(engine);
    buildSlope(engine, vehicles);
    std::vector<VehiclesMovement*> jeeps;
    for (int i = 0; i < vehicles; ++i) {
        float x = kSpacing * float(i);
        GameObject& jeep = engine.instantiate("vehicles/SUV", Vec2{x, 1.5f - x * kSlopeDrop}, 0);
        jeeps.push_back(jeep.getBehaviour<VehiclesMovement>());
        jeeps.back()->_Start();
    }
    engine.frame(kFrame);
    for (VehiclesMovement* jeep : jeeps) jeep->_MoveVehicles(1);
    for (int i = 0; i < 30; ++i) engine.frame(kFrame);  // settle into the ride before measuring

    physics.resetProfile();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) engine.frame(kFrame);
    double totalUs = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
    const PhysicsProfile& p = physics.profile();
    return {totalUs / frames, p.box2dSeconds * 1e6 / frames, p.steps ? double(p.contacts) / double(p.steps) : 0.0};
}

}  // namespace

int main(int argc, char** argv) {
    int minVehicles = 1, maxVehicles = 64, frames = 300, repeats = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--from")) minVehicles = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--max")) maxVehicles = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--frames")) frames = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--repeat")) repeats = std::max(1, std::atoi(argv[i + 1]));
        else {
            std::fprintf(stderr, "bench_scale: unknown flag %s (flags: --from K, --max K, --frames N, --repeat R)\n", argv[i]);
            return 2;
        }
    }
    std::vector<int> counts;
    for (int k = minVehicles; k <= maxVehicles; k *= 2) counts.push_back(k);
    std::vector<std::vector<Figures>> runs(counts.size());
    std::vector<Figures> courseAlone;
    for (int r = 0; r < repeats; ++r) {
        courseAlone.push_back(run(0, frames));
        for (size_t i = 0; i < counts.size(); ++i) runs[i].push_back(run(counts[i], frames));
    }

    std::printf("%6s %12s %12s %12s %12s   (medians of %d runs)\n", "K", "frame_us", "physics_us", "rest_us", "contacts", repeats);
    std::vector<Medians> table;
    for (size_t i = 0; i < counts.size(); ++i) {
        table.push_back(mediansOf(runs[i]));
        const Medians& m = table.back();
        std::printf("%6d %12.1f %12.1f %12.1f %12.1f\n", counts[i], m.frameUs, m.physicsUs, m.restUs, m.contacts);
    }
    Medians course = mediansOf(courseAlone);
    std::printf("course alone: frame %.1f, physics %.1f, rest %.1f us\n", course.frameUs, course.physicsUs, course.restUs);
    double firstRest = table.front().restUs, lastRest = table.back().restUs;
    int grown = counts.back() / counts.front();
    std::printf("rest grew %.1fx for %dx the vehicles (linear enough up to %.1fx)\n", firstRest > 0 ? lastRest / firstRest : 0.0,
                grown, grown * 1.5);
    return 0;
}
