#pragma once
// `--vehicle NAME` as the vehicle shop would do it: once the round scene's launch control has placed
// its first figure, select the named vehicle through the roster, which resets the round on it.
#include <string>

namespace cc {
class Engine;
}

class VehicleChoice {
public:
    explicit VehicleChoice(std::string name) : name_(std::move(name)) {}
    /// Called before every frame; acts once, after the launch control's first frame.
    void beforeFrame(cc::Engine& engine);

private:
    std::string name_;
    bool done_ = false;
};
