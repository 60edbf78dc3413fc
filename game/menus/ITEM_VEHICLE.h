#pragma once
// One slot of the vehicle shop: the vehicle's picture, its name (shown on the slot, passed to the
// vehicle roster, and the stem of its unlock key), its price in coins and in rewarded videos.
// The no-vehicle slot has an empty name.
#include <string>

#include "engine/render/SpriteRef.h"
#include "engine/scene/FieldCodec.h"

struct ITEM_VEHICLE {
    cc::SpriteRef sprite;
    std::string name;
    int price = 0;
    int vedioPrice = 0;

    static void describe(cc::StructInfo<ITEM_VEHICLE>& s) {
        s.field("sprite", &ITEM_VEHICLE::sprite)
            .field("name", &ITEM_VEHICLE::name)
            .field("price", &ITEM_VEHICLE::price)
            .field("vedioPrice", &ITEM_VEHICLE::vedioPrice);
    }
};
