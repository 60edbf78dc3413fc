/*
 * Creates an object from a list of templates and moves it to the spawn point of the same index.
 * Lists of unequal length are logged at creation but not refused: _Player checks the index against
 * both lists on each call, so entries that have a partner still work.
 */
#include "game/vehicles/VehiclesCreatePlayer.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

void VehiclesCreatePlayer::created() {
    if (_PlayerPref.size() != posSpawn.size())
        cc::logError("VehiclesCreatePlayer on \"" + gameObject().path() + "\" has " + std::to_string(_PlayerPref.size()) +
                     " templates but " + std::to_string(posSpawn.size()) + " spawn points");
}

cc::GameObject* VehiclesCreatePlayer::_Player(int index) {
    const std::string where = "VehiclesCreatePlayer on \"" + gameObject().path() + "\": ";
    if (index < 0 || size_t(index) >= _PlayerPref.size() || size_t(index) >= posSpawn.size()) {
        cc::logError(where + "no template and spawn point at index " + std::to_string(index));
        return nullptr;
    }
    if (!posSpawn[size_t(index)]) {
        cc::logError(where + "spawn point " + std::to_string(index) + " is gone");
        return nullptr;
    }
    cc::GameObject& made = engine().instantiate(_PlayerPref[size_t(index)].name);
    made.transform().setPosition(posSpawn[size_t(index)]->transform().position());
    return &made;
}
