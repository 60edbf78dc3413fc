/*
 * Activates the referenced object at start; an empty reference is skipped.
 */
#include "game/bridge/ChanelCtr.h"

void ChanelCtr::start() {
    if (cc::GameObject* shown = m_Private.get()) shown->setActive(true);
}
