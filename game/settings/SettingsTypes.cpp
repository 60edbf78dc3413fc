/*
 * Registers the settings panel and the launch hint with the type registry, by name.
 */
#include "game/settings/SettingsTypes.h"

#include "engine/scene/TypeRegistry.h"
#include "game/settings/LaunchHint.h"
#include "game/settings/SettingsPanel.h"

void registerSettingsTypes(cc::TypeRegistry& registry) {
    registry.add<SettingsPanel>("SettingsPanel");
    registry.add<LaunchHint>("LaunchHint");
}
