#pragma once
#include <vector>

#include "engine/render/SpriteRef.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Puts another face on a figure: a control may call createCharractor to hang a head picture
/// from the figure's "head" part.
class CharracterManager : public cc::Behaviour {
public:
    std::vector<cc::SpriteRef> sprS = std::vector<cc::SpriteRef>(5);  // the head pictures to choose from
    cc::TemplateRef headpref;       // an object with a SpriteRenderer that shows the chosen picture
    cc::Ref<cc::GameObject> head;   // the figure's part named "head", found when created

    /// Creates a `headpref` at the head's origin showing sprS[index] (0 .. sprS.size() - 1).
    void createCharractor(int index);

    static void describe(cc::TypeInfo<CharracterManager>& t) {
        t.field("sprS", &CharracterManager::sprS)
            .field("headpref", &CharracterManager::headpref)
            .handler("createCharractor", &CharracterManager::createCharractor);
    }

protected:
    void created() override;
};
