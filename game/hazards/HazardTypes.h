#pragma once
namespace cc {
class TypeRegistry;
}

/// The hazards of the courses: explosive crates, the meteor shower and the arrow launcher.
void registerHazardTypes(cc::TypeRegistry& registry);
