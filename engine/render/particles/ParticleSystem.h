#pragma once
// A particle emitter: bursts at cycle times and a steady rate, each particle with its own lifetime,
// speed, direction and size picked from ranges, pulled by gravity and slowed by drag, its size and
// colour changing over its life. Particles live in a buffer reserved for `maxParticles` when the
// system is created, so a running system never allocates; when it is full, new particles are
// dropped.
//
// Playing: play() starts a cycle of `duration` seconds (a looping system starts the next one at
// once). A system that does not loop stops emitting at the end of its cycle and stops playing
// when its last particle has died; then its `stopAction` runs (a pooled effect deactivates its
// own object, which hands it back to its pool). stop() ends emission at once and leaves the live
// particles to die. An object that is deactivated drops its particles; with `playOnAwake` it plays
// again each time it is activated.
#include <string>
#include <vector>

#include "engine/render/particles/ValueRange.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

namespace cc {

/// One particle, in world space; its size and colour follow from its age when it is drawn.
struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0, lifetime = 1;
    float startSize = 0;
    Color startColor;
};

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
    static void describe(StructInfo<ParticleBurst>& s) { s.field("time", &ParticleBurst::time).field("count", &ParticleBurst::count); }
};

class ParticleSystem : public Behaviour {
public:
    enum class StopAction { None, Deactivate, Destroy };

    // Emission
    bool looping = true;
    float duration = 1;        // seconds of one cycle
    bool playOnAwake = true;
    float rate = 0;            // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 100;    // read when the system is created; lowering it later still caps
    float radius = 0;          // particles start anywhere within this distance of the object
    // Each particle
    ValueRange lifetime{1};
    ValueRange speed{1};
    ValueRange direction{0, 360};  // degrees, counter-clockwise from the object's right
    ValueRange size{0.1f};
    Vec2 sizeOverLife{1, 1};   // size factor at birth and at death
    Color color;               // start colour
    std::vector<Color> colorOverLife;  // evenly spaced over life, multiplied with the start colour
    Vec2 gravity{0, 0};        // world units per second squared
    float drag = 0;            // fraction of speed lost per second
    // Running and drawing
    bool worldSpace = true;    // false: live particles follow the object as it moves
    bool unscaledTime = false;
    StopAction stopAction = StopAction::None;
    int sortingOrder = 0;

    void play();
    void stop();
    void clear();
    /// Emits `count` particles now, playing or not.
    void emit(int count);
    /// Emitting, or (not looping) still showing particles of its last cycle. A stopped system
    /// reports false at once.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }

    const std::vector<Particle>& particles() const { return particles_; }
    /// How many world units across the particle is drawn at its age.
    float sizeOf(const Particle& p) const;
    /// The colour the particle is drawn in at its age.
    Color colorOf(const Particle& p) const;

    /// Advances the system by dt seconds (the update does this with the frame's step).
    void simulate(float dt);

    static void describe(TypeInfo<ParticleSystem>& t);

protected:
    void created() override;
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void ageParticles(float dt);
    void runEmission(float dt);
    void spawn(const Vec2& origin, float baseAngle);
    Color colorAt(float lifeFraction) const;
    void finish();
    size_t room() const;

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool emitting_ = false;
    float cycleTime_ = 0;
    float rateCarry_ = 0;      // fraction of a particle owed by the rate
    Vec2 lastOrigin_;
};

}  // namespace cc
