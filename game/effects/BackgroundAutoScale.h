#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// Stretches a background picture to the camera's view: its width to the visible width and its
/// height to the visible height, unless told to leave an axis alone. It fits once, shortly after
/// the object starts; a later change of the screen or of the camera's size is not followed (so a
/// background meant to stay covered in the course overview draws past its picture's frame).
class BackgroundAutoScale : public cc::Behaviour {
public:
    bool noneX = false;  // do not fit the width
    bool noneY = false;  // do not fit the height

    cc::Vec2 xWidth;   // the scale the width fit applied
    cc::Vec2 yHeight;  // the scale the height fit applied

    /// Real seconds between the start and the fit.
    static constexpr float kDelay = 0.05f;

    /// Fits now: for a picture w by h world units, a camera of orthographic size s and a screen of
    /// W by H pixels, the width scale is 2s / H × W / w and the height scale 2s / h.
    void autoScale();

    static void describe(cc::TypeInfo<BackgroundAutoScale>& t) {
        t.field("noneX", &BackgroundAutoScale::noneX).field("noneY", &BackgroundAutoScale::noneY);
    }

protected:
    void start() override { startRoutine(fitSoon()); }

private:
    cc::Routine fitSoon();
};
