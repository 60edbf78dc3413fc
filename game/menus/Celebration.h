#pragma once
// Content: a card's "Celebrate" object (tools/content/common.py), inactive until something is
// bought; its animator's default state pops it in and its last state switches it off again.
#include "engine/animation/Animator.h"
#include "engine/scene/Handle.h"

/// Plays a card's celebration from its start: switches its object on and resets its animator.
/// A card without one (an older layout) celebrates with its sound alone.
void playCelebration(const cc::Ref<cc::Animator>& celebrate);
