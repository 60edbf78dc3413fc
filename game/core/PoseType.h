#pragma once
#include "engine/scene/FieldCodec.h"
#include "game/core/DirectionAddForce.h"

/// One on-foot launch pose of the launch control: its marker and the figure template it places.
struct PoseType {
    cc::Ref<DirectionAddForce> directionAddForce;
    cc::TemplateRef playerPref;  // its root carries a PlayerMovement

    static void describe(cc::StructInfo<PoseType>& s) {
        s.field("directionAddForce", &PoseType::directionAddForce).field("playerPref", &PoseType::playerPref);
    }
};
