#pragma once

namespace cc {
class TypeRegistry;
}

/// The replay viewer's types.
void registerReplayTypes(cc::TypeRegistry& registry);
