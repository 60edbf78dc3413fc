#pragma once
namespace cc {
class TypeRegistry;
}

/// The hazards of the courses: explosive crates, the meteor shower and the arrow launcher, with
/// the layer the arrows fly on.
void registerHazardTypes(cc::TypeRegistry& registry);
