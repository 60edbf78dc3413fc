/*
 * Looks up the figure's head once at creation and later hangs an instance of headpref from it,
 * showing the picture picked by index; an index outside sprS is logged, while a missing head or
 * template is skipped silently.
 */
#include "game/ragdoll/CharracterManager.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace {

// Depth first: a match inside an earlier child wins over a later sibling, and root itself is never
// tested.
cc::GameObject* findDescendant(const cc::GameObject& root, const std::string& name) {
    for (const auto& c : root.children()) {
        if (c->name() == name) return c.get();
        if (cc::GameObject* found = findDescendant(*c, name)) return found;
    }
    return nullptr;
}

}  // namespace

void CharracterManager::created() { head = findDescendant(gameObject(), "head"); }

void CharracterManager::createCharractor(int index) {
    if (index < 0 || index >= int(sprS.size())) {
        cc::logError("createCharractor(" + std::to_string(index) + "): the figure has " + std::to_string(sprS.size()) +
                     " head pictures");
        return;
    }
    if (!head || headpref.empty()) return;
    cc::GameObject& face = engine().instantiate(headpref.name, head.get());
    face.transform().setLocalPosition({0, 0});
    if (auto* renderer = face.getBehaviourInChildren<cc::SpriteRenderer>()) renderer->sprite = sprS[size_t(index)];
}
