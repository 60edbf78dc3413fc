#include "game/menus/CheckIntro.h"

#include "engine/physics/Collision.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "game/menus/PanelAnimator.h"

void CheckIntro::onCollisionEnter(const cc::Collision& collision) {
    if (collision.gameObject && collision.gameObject->layer() == cc::Layers::indexOf("GROUND")) return;
    if (!play) {
        play = true;
        if (pars) pars->play();
        // The bang itself joins here with the home screen's sound manager: heard only while the
        // player has not pressed play yet, and cut after a second.
    }
    if (PanelAnimator* title = engine().findFirst<PanelAnimator>()) title->show();
}
