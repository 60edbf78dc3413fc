#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// A fixed pool of ready-made effects (dust puffs, blood splashes, gear bursts), made once when
/// the pool is created and reused. A pooled object is free while it is inactive; its template
/// deactivates its own object when its effect has played, which hands it back. The pool never
/// grows: when every object is busy a request is dropped.
class CreateObjectPooling : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::TemplateRef pref;
    int maxnumOb = 5;

    // State.
    std::vector<cc::Ref<cc::GameObject>> objectsPool;

    /// Fills the pool: `maxnumOb` inactive instances of `pref`, named after it with their index.
    void Init();
    /// Plays the lowest free effect at `pos`: moved there, detached (it stays in world space from
    /// now on) and activated. Nothing happens when all are busy.
    void _ChooseEffect(cc::Vec2 pos);

    static void describe(cc::TypeInfo<CreateObjectPooling>& t);

protected:
    void created() override { Init(); }
};
