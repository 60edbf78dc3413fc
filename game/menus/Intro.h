#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "game/vehicles/VehiclesMovement.h"

/// The home screen's attract intro: a vehicle with the figure seated on it is held for a moment,
/// then drives off into the intro's course.
class Intro : public cc::Behaviour {
public:
    cc::Ref<VehiclesMovement> vehiclesMovement;

    static void describe(cc::TypeInfo<Intro>& t) { t.field("vehiclesMovement", &Intro::vehiclesMovement); }

protected:
    void created() override;

private:
    cc::Routine driveOff();
};
