#pragma once
#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// The arrow launcher of a map. While a launched round is under way it shoots an arrow every
/// 0.25 seconds of game time from its own x at a random whole height from -50 to 29, up to 100
/// arrows; then it stays idle until a reset (`RessetArrow`) takes every arrow back and starts
/// counting again.
///
/// The hundred arrows are made once, when the launcher is created, and shot again round after
/// round: a round in flight makes no new objects.
class ArrowManager : public cc::Behaviour {
public:
    static inline cc::InstanceSlot<ArrowManager> Instance;
    static constexpr int kMaxArrows = 100;
    static constexpr float kShotInterval = 0.25f;  // seconds of game time
    static constexpr int kLowest = -50, kHighestExcluded = 30;

    // Configuration (scene data).
    cc::TemplateRef go_Arrow;
    cc::Ref<cc::GameObject> target;  // where the arrows fly; handed to every arrow made here

    // State.
    cc::Vec2 posStart;
    float timer = 0;
    int count = 0;
    std::array<cc::Ref<cc::GameObject>, kMaxArrows> arrows;  // the arrows, shot in this order

    /// Takes back every arrow shot and starts counting again.
    void RessetArrow();
    /// Sets aside room for a volley in whatever under `o` arrows stick into. Done for the whole
    /// scene at start; the launch control does it for each figure it places later.
    void makeRoomIn(cc::GameObject& o);
    void ShotArrow();

    static void describe(cc::TypeInfo<ArrowManager>& t);

protected:
    void created() override;
    void start() override;
    void update() override;

private:
    cc::GameObject& ready(size_t index);
};
