#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"

/// A list of templates, each with the point it is created at. The vehicle roster holds the vehicle
/// templates with it; a vehicle holds its seat-pose figures with it (one seat pose per entry).
class VehiclesCreatePlayer : public cc::Behaviour {
public:
    // ---- configuration ----
    std::vector<cc::TemplateRef> _PlayerPref;
    std::vector<cc::Ref<cc::GameObject>> posSpawn;  // same length and order as _PlayerPref

    /// Creates `_PlayerPref[index]` as a root at `posSpawn[index]`'s position, keeping the template's
    /// own rotation. nullptr (and an error in the log) for an index or spawn point that is missing.
    cc::GameObject* _Player(int index);

    static void describe(cc::TypeInfo<VehiclesCreatePlayer>& t) {
        t.field("_PlayerPref", &VehiclesCreatePlayer::_PlayerPref).field("posSpawn", &VehiclesCreatePlayer::posSpawn);
    }

protected:
    void created() override;
};
