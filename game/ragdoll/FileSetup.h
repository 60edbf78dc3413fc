#pragma once
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// The figure's body colour palette. Every body part points at one of these and takes its colour
/// at its first frame; nothing changes it while the game runs.
class FileSetup : public cc::Behaviour {
public:
    /// [0]: the colour of ordinary parts; [1]: the colour of parts drawn as the far side
    /// (`CollisionControl.HidenBody`).
    std::vector<cc::Color> colorNormal = std::vector<cc::Color>(2);

    static void describe(cc::TypeInfo<FileSetup>& t) { t.field("colorNormal", &FileSetup::colorNormal); }

protected:
    void created() override;
};
