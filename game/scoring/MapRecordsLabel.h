#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

/// A map card's line of records (biggest hit, longest air time, most bones), read from the store
/// whenever the card shows; hidden while the map has none.
class MapRecordsLabel : public cc::Behaviour {
public:
    int map = 0;                    // the map's slot
    cc::Ref<cc::GameObject> strip;  // what shows the line, hidden while there are no records
    cc::Ref<cc::Text> txtRecords;

    void Refresh();

    static void describe(cc::TypeInfo<MapRecordsLabel>& t) {
        t.field("map", &MapRecordsLabel::map)
            .field("strip", &MapRecordsLabel::strip)
            .field("txtRecords", &MapRecordsLabel::txtRecords);
    }

protected:
    void onEnable() override { Refresh(); }
};
