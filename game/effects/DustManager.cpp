/*
 * Passes a position on to one of two effect pools, dust or blood, and does nothing when that
 * pool's reference is unset.
 */
#include "game/effects/DustManager.h"

#include "game/effects/CreateObjectPooling.h"

void DustManager::describe(cc::TypeInfo<DustManager>& t) {
    t.field("obs", &DustManager::obs).field("Bloods", &DustManager::Bloods);
}

void DustManager::play(cc::Vec2 pos) {
    if (CreateObjectPooling* pool = obs.get()) pool->_ChooseEffect(pos);
}

void DustManager::playBlood(cc::Vec2 pos) {
    if (CreateObjectPooling* pool = Bloods.get()) pool->_ChooseEffect(pos);
}
