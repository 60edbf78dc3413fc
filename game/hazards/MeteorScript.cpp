/*
 * Fills a pool with inactive meteors at start and, while a round is played, switches one on at a
 * random spawn point each time the timer runs out. A refill needs `RemoveMetes` before `_Start`,
 * since `_Start` overwrites the entries through which the old meteors are reached.
 */
#include "game/hazards/MeteorScript.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "game/core/BadLogic.h"

void MeteorScript::describe(cc::TypeInfo<MeteorScript>& t) {
    t.field("pointSpawn", &MeteorScript::pointSpawn)
        .field("meteo", &MeteorScript::meteo)
        .field("number", &MeteorScript::number)
        .field("secondsDrop", &MeteorScript::secondsDrop);
}

void MeteorScript::start() {
    Instance = this;
    if (pointSpawn.empty()) cc::logError("MeteorScript on \"" + gameObject().path() + "\" has no pointSpawn: no meteor falls");
    _Start();
}

void MeteorScript::_Start() {
    // A negative `number` gives an empty pool.
    metes.assign(size_t(std::max(number, 0)), {});
    for (auto& entry : metes) {
        cc::GameObject& m = engine().instantiate(meteo.name);
        m.setActive(false);
        entry = &m;
    }
}

void MeteorScript::RemoveMetes() {
    for (auto& entry : metes)
        if (cc::GameObject* m = entry.get()) engine().destroy(m);
}

void MeteorScript::update() {
    if (!BadLogic::playing) return;
    timer += engine().time().deltaTime;
    if (timer < secondsDrop) return;
    timer = 0;
    _DropMeteo();
}

void MeteorScript::_DropMeteo() {
    if (pointSpawn.empty()) return;
    const int index = engine().random().range(0, int(pointSpawn.size()));
    for (auto& entry : metes) {
        cc::GameObject* m = entry.get();
        // Inactive means still waiting; entries already falling or destroyed are passed over.
        if (!m || m->activeSelf()) continue;
        // Moved while still inactive, so the meteor does not appear at its old place first. With
        // an unset point it falls from where it is.
        if (cc::GameObject* point = pointSpawn[size_t(index)].get()) m->transform().setPosition(point->transform().position());
        m->setActive(true);
        return;
    }
}
