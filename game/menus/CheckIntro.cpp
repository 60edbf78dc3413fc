#include "game/menus/CheckIntro.h"

#include "engine/physics/Collision.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "game/audio/SoundMusicManager.h"
#include "game/menus/PanelAnimator.h"
#include "game/menus/StartManager.h"

void CheckIntro::onCollisionEnter(const cc::Collision& collision) {
    if (collision.gameObject && collision.gameObject->layer() == cc::Layers::indexOf("GROUND")) return;
    if (!play) {
        play = true;
        if (pars) pars->play();
        // The bang is heard only while the player has not pressed play yet, and cut after a second.
        if (StartManager::click == 0) {
            if (SoundMusicManager* sound = engine().findFirst<SoundMusicManager>()) sound->Explosion();
            invoke("turnoffbombsound", 1.0f);
        }
    }
    if (PanelAnimator* title = engine().findFirst<PanelAnimator>()) title->show();
}

void CheckIntro::turnoffbombsound() {
    if (SoundMusicManager* sound = engine().findFirst<SoundMusicManager>()) sound->TurnoffExplosion();
}
