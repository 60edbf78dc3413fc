#pragma once
// What the benchmarks that time our physics layer against plain Box2D on the same world share: the
// per-step timing of a run, and a main that alternates the two and prints their medians and ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/physics/Rigidbody.h"

namespace bench {

struct StepTiming {
    std::vector<double> perStep;  // seconds per step, one entry per timed run
    // Where the world's moving bodies ended after the last run (see endStateOf). The two sides
    // compare the same work only while they end alike.
    double endState = 0;
    double median() {
        std::sort(perStep.begin(), perStep.end());
        return perStep.empty() ? 0 : perStep[perStep.size() / 2];
    }

    /// Times `steps` calls of step(i) and records the mean seconds per step.
    template <class Step>
    void timeRun(int steps, Step&& step) {
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < steps; ++i) step(i);
        auto t1 = std::chrono::steady_clock::now();
        perStep.push_back(std::chrono::duration<double>(t1 - t0).count() / steps);
    }
};

/// The bodies' coordinates summed in a fixed order, so that both sides' lists of the same bodies,
/// however ordered, give the same figure.
inline double sumInOrder(std::vector<double> coordinates) {
    std::sort(coordinates.begin(), coordinates.end());
    double sum = 0;
    for (double c : coordinates) sum += c;
    return sum;
}

/// Where our side's bodies ended.
inline double endStateOf(const std::vector<cc::Rigidbody*>& bodies) {
    std::vector<double> coordinates;
    for (const cc::Rigidbody* rb : bodies) coordinates.insert(coordinates.end(), {rb->position().x, rb->position().y});
    return sumInOrder(coordinates);
}

/// Where the plain side's moving bodies ended.
inline double endStateOf(const b2World& world) {
    std::vector<double> coordinates;
    for (const b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody)
            coordinates.insert(coordinates.end(), {b->GetPosition().x, b->GetPosition().y});
    return sumInOrder(coordinates);
}

/// Registers the two benchmarks three times over, alternating, so a slower or faster stretch of the
/// machine hits both alike; runs them and prints whether the two worlds ended alike (where both
/// note their end state), "per step: ours …, plain …" and "ratio …".
inline int runOursAgainstPlain(int argc, char** argv, void (*ours)(benchmark::State&),
                               void (*plain)(benchmark::State&), StepTiming& oursTiming,
                               StepTiming& plainTiming, int steps) {
    for (int round = 0; round < 3; ++round) {
        benchmark::RegisterBenchmark("OurLayer", ours)->Unit(benchmark::kMillisecond)->MinTime(0.5);
        benchmark::RegisterBenchmark("PlainBox2D", plain)->Unit(benchmark::kMillisecond)->MinTime(0.5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (oursTiming.endState != 0 && plainTiming.endState != 0) {
        if (oursTiming.endState == plainTiming.endState)
            std::printf("both worlds ended alike: the same work on both sides\n");
        else
            std::printf("the worlds ended apart (ours %.6f, plain %.6f): the two sides did different work\n",
                        oursTiming.endState, plainTiming.endState);
    }
    double oursPerStep = oursTiming.median(), plainPerStep = plainTiming.median();
    std::printf("per step: ours %.1f us, plain %.1f us (median of %zu and %zu runs of %d steps)\n", oursPerStep * 1e6,
                plainPerStep * 1e6, oursTiming.perStep.size(), plainTiming.perStep.size(), steps);
    std::printf("ratio %.3f\n", plainPerStep > 0 ? oursPerStep / plainPerStep : 0.0);
    return 0;
}

}  // namespace bench
