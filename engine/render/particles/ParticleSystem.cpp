/*
 * Simulates a burst or stream of particles, step by step, and tells the painter the size and
 * colour of each. A step shifts, ages and moves the living particles, then emits new ones while
 * the cycle runs, and ends the effect once a finished cycle has no particles left. Two flags hold
 * the state: one says that the effect is playing, the other that it still emits. The particle list
 * gets its memory once, at creation, and emission never outgrows it.
 */
#include "engine/render/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/scene/PresentationOrder.h"

namespace cc {

void ParticleSystem::describe(TypeInfo<ParticleSystem>& t) {
    t.field("looping", &ParticleSystem::looping)
        .field("duration", &ParticleSystem::duration)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("rate", &ParticleSystem::rate)
        .field("bursts", &ParticleSystem::bursts)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("radius", &ParticleSystem::radius)
        .field("lifetime", &ParticleSystem::lifetime)
        .field("speed", &ParticleSystem::speed)
        .field("direction", &ParticleSystem::direction)
        .field("size", &ParticleSystem::size)
        .field("sizeOverLife", &ParticleSystem::sizeOverLife)
        .field("color", &ParticleSystem::color)
        .field("colorOverLife", &ParticleSystem::colorOverLife)
        .field("gravity", &ParticleSystem::gravity)
        .field("drag", &ParticleSystem::drag)
        .field("worldSpace", &ParticleSystem::worldSpace)
        .field("unscaledTime", &ParticleSystem::unscaledTime)
        .enumField("stopAction", &ParticleSystem::stopAction, {"none", "deactivate", "destroy"})
        .field("sortingOrder", &ParticleSystem::sortingOrder)
        .handler("play", &ParticleSystem::play)
        .handler("stop", &ParticleSystem::stop)
        .handler("clear", &ParticleSystem::clear)
        .handler("emit", &ParticleSystem::emit)
        .executionOrder(kPresentationOrder);
}

// Room is made once for the limit set at this point; a negative limit counts as zero.
void ParticleSystem::created() { particles_.reserve(size_t(std::max(0, maxParticles))); }

size_t ParticleSystem::room() const {
    // The capacity is a limit too, so raising the maximum later cannot make the list reallocate in
    // play. Lowering it below the number alive gives no room, and the living ones stay.
    size_t limit = std::min(size_t(std::max(0, maxParticles)), particles_.capacity());
    return particles_.size() < limit ? limit - particles_.size() : 0;
}

void ParticleSystem::onEnable() {
    // Otherwise the first step would take a move made while disabled for travel and shift
    // particles by it.
    lastOrigin_ = transform().position();
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    playing_ = emitting_ = false;
    particles_.clear();
}

void ParticleSystem::play() {
    // Playing lasts until the last particle has gone, so a call during that fading time does not
    // restart the cycle.
    if (playing_) return;
    playing_ = emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
}

// Particles already out keep moving and ageing to the end of their lives, as the simulation steps
// them whatever the flags say.
void ParticleSystem::stop() { playing_ = emitting_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

// Works without playing. It ends early when the system is full, and a count of zero or less does
// nothing.
void ParticleSystem::emit(int count) {
    Vec2 origin = transform().position();
    float base = transform().rotation();
    for (int i = 0; i < count && room() > 0; ++i) spawn(origin, base);
}

void ParticleSystem::update() { simulate(unscaledTime ? engine().time().unscaledDeltaTime : engine().time().deltaTime); }

void ParticleSystem::simulate(float dt) {
    Vec2 origin = transform().position();
    // Particles that are not in world space follow the object's movement but not its rotation.
    if (!worldSpace && origin != lastOrigin_)
        for (auto& p : particles_) p.position += origin - lastOrigin_;
    lastOrigin_ = origin;

    // Ageing comes before emission, so a new particle is first seen at its birthplace with age
    // zero.
    ageParticles(dt);
    if (emitting_) runEmission(dt);
    if (playing_ && !emitting_ && particles_.empty()) finish();
}

void ParticleSystem::ageParticles(float dt) {
    if (dt <= 0) return;
    // With a drag of 5 and a step of 0.25 the factor would be -0.25; held at zero, it stops the
    // particle instead of throwing it backwards.
    float keep = std::max(0.0f, 1.0f - drag * dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_.back();  // order does not matter; the swap keeps removal cheap
            particles_.pop_back();
            // The slot now holds a particle not yet aged, so the index stays.
            continue;
        }
        p.velocity = (p.velocity + gravity * dt) * keep;
        p.position += p.velocity * dt;
        ++i;
    }
}

// Runs the cycle on by dt: bursts whose time falls in the stretch just played, and the rate.
void ParticleSystem::runEmission(float dt) {
    if (dt <= 0) return;
    Vec2 origin = transform().position();
    float base = transform().rotation();
    float cycle = std::max(duration, 0.001f);
    float remaining = dt;
    // Long steps of a looping system may cross several cycles; a few suffice for any real frame.
    for (int pass = 0; pass < 4 && remaining > 0 && emitting_; ++pass) {
        float from = cycleTime_;
        float to = std::min(cycle, from + remaining);
        bool endsCycle = from + remaining >= cycle;
        remaining -= to - from;
        // A stretch includes its start but not its end, so a burst on the border of two steps
        // fires once. The stretch that closes the cycle includes its end; bursts set later than
        // the duration never fire.
        for (auto& b : bursts)
            if (b.time >= from && (b.time < to || (endsCycle && b.time <= cycle)))
                for (int i = 0; i < b.count && room() > 0; ++i) spawn(origin, base);
        // Fractions carry over: a rate of 20 at steps of 0.016 adds 0.32 each time, so the fourth
        // step reaches 1.28, emits one and keeps 0.28.
        rateCarry_ += rate * (to - from);
        // A full system still uses up what is due, so no backlog bursts out when room returns.
        for (; rateCarry_ >= 1; rateCarry_ -= 1)
            if (room() > 0) spawn(origin, base);
        cycleTime_ = to;
        if (!endsCycle) break;
        if (looping) cycleTime_ = 0;
        else emitting_ = false;
    }
}

// The caller must have checked for room. The random draws come in a fixed order, so reordering
// them changes every later value from the shared generator.
void ParticleSystem::spawn(const Vec2& origin, float baseAngle) {
    Random& random = engine().random();
    Particle p;
    p.position = origin;
    if (radius > 0) {
        // The root spreads particles evenly over the disc: a quarter of the draws fall within half
        // the radius, which is a quarter of the area.
        float r = radius * std::sqrt(random.value());
        p.position += rotateDeg({r, 0}, random.range(0.0f, 360.0f));
    }
    p.velocity = rotateDeg({speed.pick(random), 0}, baseAngle + direction.pick(random));
    // The floor keeps the division of age by lifetime valid.
    p.lifetime = std::max(lifetime.pick(random), 0.001f);
    p.startSize = size.pick(random);
    p.startColor = color;
    particles_.push_back(p);
}

// A start size of 4 with a span from 1 to 0 is 2 at half life.
float ParticleSystem::sizeOf(const Particle& p) const {
    float f = p.age / p.lifetime;
    return p.startSize * (sizeOverLife.x + (sizeOverLife.y - sizeOverLife.x) * f);
}

Color ParticleSystem::colorOf(const Particle& p) const { return p.startColor * colorAt(p.age / p.lifetime); }

Color ParticleSystem::colorAt(float f) const {
    if (colorOverLife.empty()) return Color{};
    if (colorOverLife.size() == 1) return colorOverLife[0];
    float x = clamp01(f) * float(colorOverLife.size() - 1);
    // Three colours at 0.75 give x = 1.5, halfway from the second to the third. At 1, x is 2 and
    // the cap keeps the index at 1, so the next colour exists.
    size_t i = std::min(size_t(x), colorOverLife.size() - 2);
    return Color::lerp(colorOverLife[i], colorOverLife[i + 1], x - float(i));
}

void ParticleSystem::finish() {
    // Cleared first, so the effect ends once. The simulation touches nothing after this call,
    // which matters when the object is destroyed.
    playing_ = false;
    if (stopAction == StopAction::Deactivate) gameObject().setActive(false);
    else if (stopAction == StopAction::Destroy) engine().destroy(&gameObject());
}

}  // namespace cc
