/*
 * Registers the engine's own behaviour types, from physics bodies, colliders and joints to
 * rendering, sound and UI, with the TypeRegistry it is given. One function makes all the calls in
 * a fixed order and keeps no state of its own; the includes are there because each add call is
 * instantiated with the concrete class.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/camera/FollowCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelJoint.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/services/host/HostOverlaySlot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace cc {

void registerEngineTypes(TypeRegistry& registry) {
    // This text spells out the file path and function name by hand, so it has to be edited along
    // with a move or rename of either.
    registry.noteRegisteredIn("engine/EngineTypes.cpp (registerEngineTypes)");
    registry.add<Rigidbody>("Rigidbody");
    registry.add<CircleCollider>("CircleCollider");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<PolygonCollider>("PolygonCollider");
    registry.add<EdgeCollider>("EdgeCollider");
    registry.add<HingeJoint>("HingeJoint");
    registry.add<WheelJoint>("WheelJoint");
    registry.add<FixedJoint>("FixedJoint");
    registry.add<Animator>("Animator");
    registry.add<ParticleSystem>("ParticleSystem");
    registry.add<SoundPlayer>("SoundPlayer");
    registry.add<FollowCamera>("FollowCamera");
    registry.add<Camera>("Camera");
    registry.add<SpriteRenderer>("SpriteRenderer");
    registry.add<Canvas>("Canvas");
    // CanvasGroup has no include under its own name; its declaration arrives through one of the
    // headers above, so trimming those can break this line.
    registry.add<CanvasGroup>("CanvasGroup");
    registry.add<RectTransform>("RectTransform");
    registry.add<Image>("Image");
    registry.add<Text>("Text");
    registry.add<Button>("Button");
    registry.add<ScrollView>("ScrollView");
    registry.add<HostOverlaySlot>("HostOverlaySlot");
}

}  // namespace cc
