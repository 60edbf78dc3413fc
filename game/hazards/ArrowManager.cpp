/*
 * Keeps a fixed pool of arrows and shoots them in index order on a timer while a round is played.
 * Creation, shooting and reset all go through `ready`, which fills a slot if it is empty and parks
 * its arrow under the launcher. `count` is both the number of arrows shot and the next slot to
 * use, so a reset parks the whole pool and sets it back to zero together.
 */
#include "game/hazards/ArrowManager.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "game/core/BadLogic.h"
#include "game/hazards/ArrowScript.h"

void ArrowManager::describe(cc::TypeInfo<ArrowManager>& t) {
    t.field("go_Arrow", &ArrowManager::go_Arrow)
        .field("target", &ArrowManager::target)
        .handler("RessetArrow", &ArrowManager::RessetArrow);
}

void ArrowManager::created() {
    // Arrows fly through each other: a volley of a hundred would otherwise knock itself apart
    // and cost the physics twice as much.
    const int arrowLayer = cc::Layers::indexOf("ARROW");
    if (arrowLayer >= 0) cc::Physics::ignoreLayerCollision(arrowLayer, arrowLayer);
    for (size_t i = 0; i < arrows.size(); ++i) ready(i);
}

namespace {
// Whatever holds arrows can end up with every arrow of a volley: room for them is set aside at
// start.
void roomForArrowsIn(cc::GameObject& o, size_t arrows) {
    // Room comes on top of the children already there: an object with 3 children gets space for
    // 103.
    if (ArrowScript::holdsArrows(o)) o.reserveChildren(o.childCount() + arrows);
    for (const auto& c : o.children()) roomForArrowsIn(*c, arrows);
}
}  // namespace

void ArrowManager::start() {
    Instance = this;
    // Shots take their x from here, so moving the launcher later does not shift them.
    posStart = transform().position();
    count = 0;
    for (const auto& root : engine().roots()) makeRoomIn(*root);
}

cc::GameObject& ArrowManager::ready(size_t index) {
    cc::GameObject* arrow = arrows[index].get();
    // Slots are filled on demand, so an arrow that was destroyed with the object it stuck in is
    // made anew here.
    if (!arrow) {
        arrow = &engine().instantiate(go_Arrow.name, &gameObject());
        arrow->setName(go_Arrow.name + std::to_string(index));
        arrows[index] = arrow;
        if (ArrowScript* script = arrow->getBehaviour<ArrowScript>(); script && !script->target) script->target = target;
    }
    if (ArrowScript* script = arrow->getBehaviour<ArrowScript>()) script->park(gameObject());
    return *arrow;
}

void ArrowManager::makeRoomIn(cc::GameObject& o) { roomForArrowsIn(o, kMaxArrows); }

void ArrowManager::update() {
    if (count >= kMaxArrows || !BadLogic::playing) return;
    timer += engine().time().deltaTime;
    if (timer < kShotInterval) return;
    // Overshoot is dropped: with frames of 0.1 s a shot comes every 0.3 s, and one long frame
    // still gives a single shot.
    timer = 0;
    ShotArrow();
}

void ArrowManager::ShotArrow() {
    if (count >= kMaxArrows) return;
    const int y = engine().random().range(kLowest, kHighestExcluded);
    cc::GameObject& arrow = ready(size_t(count));
    // Placed before `fly`, which aims from where the arrow is at that moment.
    arrow.transform().setPosition({posStart.x, float(y)});
    if (ArrowScript* script = arrow.getBehaviour<ArrowScript>()) script->fly();
    ++count;
}

void ArrowManager::RessetArrow() {
    for (size_t i = 0; i < arrows.size(); ++i) ready(i);
    count = 0;
    timer = 0;
}
