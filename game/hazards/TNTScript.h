#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class EffectTNT;

/// An explosive crate. A contact whose relative speed is greater than `breakForce` sets it off:
/// slow motion (when the scene has it), its explosion at the crate's place, and the crate is gone
/// until the round scene is loaded again (a reset of the round does not bring it back).
class TNTScript : public cc::Behaviour {
public:
    // Configuration (scene data).
    cc::Ref<EffectTNT> effect;  // a child of the crate in the map; detached at the first frame
    float breakForce = 4;

    static void describe(cc::TypeInfo<TNTScript>& t);
    void onCollisionEnter(const cc::Collision& collision) override;

protected:
    void start() override;

private:
    void explode();
};
