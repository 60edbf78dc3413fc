/*
 * Switches the hand joints of a figure between welded and free, passing over those that no longer
 * exist.
 */
#include "game/vehicles/RigidbodyContact.h"

void RigidbodyContact::created() {
    for (const auto& joint : fixedJoint2DARM)
        if (joint) joint->setBreakForce(breakForceARM);
}

void RigidbodyContact::holdTo(cc::Rigidbody* body) {
    for (const auto& joint : fixedJoint2DARM) {
        if (!joint) continue;
        // The body is set before the joint is enabled, so the joint does not become active while
        // it still lacks its body.
        joint->setConnectedBody(body);
        joint->setEnabled(true);
    }
}

void RigidbodyContact::letGo() {
    for (const auto& joint : fixedJoint2DARM) {
        if (!joint) continue;
        joint->setConnectedBody(nullptr);
        joint->setEnabled(false);
    }
}

int RigidbodyContact::handsHolding() const {
    int n = 0;
    for (const auto& joint : fixedJoint2DARM)
        if (joint && joint->enabled()) ++n;
    return n;
}
