#pragma once

namespace cc {
class TypeRegistry;
}

/// The course editor and the map panel's list of the player's own courses.
void registerEditorTypes(cc::TypeRegistry& registry);
