#pragma once
// One row of the analytics event table: which event id the host reports for an event kind. The
// kinds have no names of their own; the scene data numbers them.
#include <cstdint>
#include <string>

#include "engine/scene/FieldCodec.h"

enum class TDDataType : int32_t {};

struct TDDataItem {
    TDDataType type{};
    std::string evtId;

    static void describe(cc::StructInfo<TDDataItem>& s) {
        s.numberedEnumField("type", &TDDataItem::type).field("evtId", &TDDataItem::evtId);
    }
};
