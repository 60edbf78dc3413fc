#pragma once
// One mission: what the banner says, the coins it pays and the amount that completes it.
#include <string>

#include "engine/scene/FieldCodec.h"

struct MISSION {
    std::string infoMission;
    int coinCompleted = 0;
    int valueComplete = 0;

    static void describe(cc::StructInfo<MISSION>& s) {
        s.field("infoMission", &MISSION::infoMission)
            .field("coinCompleted", &MISSION::coinCompleted)
            .field("valueComplete", &MISSION::valueComplete);
    }
};
