#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Lets an animation end or a button close the panel it sits in.
class AutoDisableObject : public cc::Behaviour {
public:
    /// Deactivates the parent of this object.
    void disableGameObjectParent() {
        if (cc::GameObject* parent = gameObject().parent()) parent->setActive(false);
    }

    static void describe(cc::TypeInfo<AutoDisableObject>& t) {
        t.handler("disableGameObjectParent", &AutoDisableObject::disableGameObjectParent);
    }
};
