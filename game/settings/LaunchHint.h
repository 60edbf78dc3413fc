#pragma once
#include "engine/input/Input.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Text.h"

/// The line under the round's play button: how to launch in the chosen charge mode (hold, or tap
/// twice), with the controller's button while the player holds one.
class LaunchHint : public cc::Behaviour {
public:
    cc::Ref<cc::Text> label;

    static void describe(cc::TypeInfo<LaunchHint>& t);

protected:
    void start() override;
    void update() override;

private:
    void show();

    cc::InputDevice shownFor_ = cc::InputDevice::keyboard;
    bool shownTap_ = false;
};
