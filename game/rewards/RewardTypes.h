#pragma once
namespace cc {
class TypeRegistry;
}

/// The rewarded-video buttons, the daily tasks, the prize wheel, the gift box, the red packet and the offer panel.
void registerRewardTypes(cc::TypeRegistry& registry);
