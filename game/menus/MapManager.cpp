/*
 * Builds the round's course at the origin and hands its centre and view size to the overview
 * camera. A chosen course file takes precedence over the template list.
 */
#include "game/menus/MapManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/core/BadLogic.h"
#include "game/courses/CourseScene.h"
#include "game/courses/PlayedCourse.h"
#include "game/effects/CameraEffectBeforeGame.h"
#include "game/menus/MapConfigScript.h"

void MapManager::created() {
    indexMap = BadLogic::nameMap;
    const CourseFile* chosen = PlayedCourse::chosen();
    // The index is checked only without a course file, because only then is Maps read with it.
    if (!chosen && (indexMap < 0 || indexMap >= int(Maps.size()))) {
        cc::logError("MapManager: there is no map " + std::to_string(indexMap) + "; the maps are 0 to " +
                     std::to_string(int(Maps.size()) - 1) + ", so the course stays empty");
        return;
    }
    cc::GameObject& map =
        chosen ? engine().instantiateDocument("course " + chosen->name, CourseScene::build(*chosen), {0, 0}, 0)
               : engine().instantiate(Maps[indexMap], {0, 0}, 0);
    // Kept before the config check, so course() works even when the overview cannot be framed.
    course_ = &map;
    MapConfigScript* config = map.getBehaviour<MapConfigScript>();
    if (!config || !config->_Center) {
        cc::logError("MapManager: course " + map.name() + " has no MapConfigScript with a _Center on its root");
        return;
    }
    if (CameraEffectBeforeGame* overview = cameraEffect.get())
        overview->setInfo(config->_Center->transform().position(), config->sizeCam);
}
