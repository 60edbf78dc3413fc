#pragma once
#include "engine/scene/FieldCodec.h"

/// One score category of the end-of-round table, filled by the scene data.
struct SCORE {
    float value = 0;  // points per unit: per second in the air, per broken bone, per flip, per wrecked part
    float times = 0;  // the counted quantity of the last round; only the air-time row writes it
    int index = 0;    // the row (0 to 5) of the end-of-round table that shows this category

    static void describe(cc::StructInfo<SCORE>& s) {
        s.field("value", &SCORE::value).field("times", &SCORE::times).field("index", &SCORE::index);
    }
};
