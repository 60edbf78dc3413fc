/*
 * Fills the version label once, on creation, from the application's version.
 */
#include "game/menus/HomeScripts.h"

#include "engine/platform/Application.h"

void HomeScripts::created() {
    if (VersionText) VersionText->text = std::string("Version ") + cc::applicationVersion();
}
