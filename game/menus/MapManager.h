#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/TypeRegistry.h"
#include "game/effects/CameraEffectBeforeGame.h"

/// Builds the chosen map's course in the round scene: every map is one course template here, so
/// the round scene is the same for all of them; a chosen course file (PlayedCourse) is built from
/// its pieces instead. The map index comes from BadLogic::nameMap (set by the map selection, --map
/// or the course file) and names the round's best-score key as well.
class MapManager : public cc::Behaviour {
public:
    // Configuration (scene data).
    std::vector<cc::TemplateRef> Maps;  // course templates by map index; slots 13-15 are the hazard maps
    cc::Ref<CameraEffectBeforeGame> cameraEffect;

    /// The map index in use.
    int mapIndex() const { return indexMap; }
    /// The course built for it; absent when the index has no map.
    cc::GameObject* course() const { return course_.get(); }

    static void describe(cc::TypeInfo<MapManager>& t) {
        t.field("Maps", &MapManager::Maps).field("cameraEffect", &MapManager::cameraEffect);
    }

protected:
    /// Builds the course before anything in the scene starts, so the launch control places its
    /// first figure on it.
    void created() override;

private:
    int indexMap = 0;
    cc::Ref<cc::GameObject> course_;
};
