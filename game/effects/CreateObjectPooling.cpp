/*
 * Creates all effect objects up front and hands out the first inactive one on request, with the
 * active flag as the only record of which are in use.
 */
#include "game/effects/CreateObjectPooling.h"

#include "engine/scene/Engine.h"

void CreateObjectPooling::describe(cc::TypeInfo<CreateObjectPooling>& t) {
    t.field("pref", &CreateObjectPooling::pref).field("maxnumOb", &CreateObjectPooling::maxnumOb);
}

void CreateObjectPooling::Init() {
    // A negative maxnumOb counts as 0 and leaves an empty pool.
    objectsPool.assign(size_t(std::max(maxnumOb, 0)), {});
    for (size_t i = 0; i < objectsPool.size(); ++i) {
        cc::GameObject& o = engine().instantiate(pref.name, &gameObject());
        o.setName(o.name() + std::to_string(i));
        o.setActive(false);
        objectsPool[i] = &o;
    }
}

void CreateObjectPooling::_ChooseEffect(cc::Vec2 pos) {
    for (auto& entry : objectsPool) {
        cc::GameObject* o = entry.get();
        // An entry whose object no longer exists is skipped, not refilled.
        if (!o || o->activeSelf()) continue;
        o->transform().setPosition(pos);
        o->setParent(nullptr);
        o->setActive(true);
        return;
    }
}
