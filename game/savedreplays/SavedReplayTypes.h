#pragma once

namespace cc {
class TypeRegistry;
}

/// The saved replays' types: the end panel's replay buttons and the home screen's list.
void registerSavedReplayTypes(cc::TypeRegistry& registry);
