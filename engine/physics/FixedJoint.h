#pragma once
// A fixed joint (weld): holds the two bodies in the relative pose they had when it was made.
// Reconnecting it welds to the new body in the poses of that moment.
#include "engine/physics/Joint.h"

namespace cc {

class FixedJoint : public Joint {
public:
    static void describe(TypeInfo<FixedJoint>& t);

    /// Softness: 0 frequency (the default) is rigid.
    float frequency() const { return frequency_; }
    void setFrequency(float hz);
    float dampingRatio() const { return dampingRatio_; }
    void setDampingRatio(float ratio);

protected:
    b2Joint* createJoint(const Frame& frame) override;

private:
    float frequency_ = 0;
    float dampingRatio_ = 0;
};

}  // namespace cc
