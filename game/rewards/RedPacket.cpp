/*
 * Plays a three-picture flip-book as a routine: the play handler keeps the routine's handle, the
 * stop handler ends it through that handle, and showOnly switches the pictures.
 */
#include "game/rewards/RedPacket.h"

void RedPacket::describe(cc::TypeInfo<RedPacket>& t) {
    t.field("RedPackets", &RedPacket::RedPackets)
        .handler("PlayButtonOnClick", &RedPacket::PlayButtonOnClick)
        .handler("StopButtonOnClick", &RedPacket::StopButtonOnClick);
}

void RedPacket::PlayButtonOnClick() { AnimationPlay = startRoutine(frames(10)); }

void RedPacket::StopButtonOnClick() { stopRoutine(AnimationPlay); }

void RedPacket::showOnly(size_t frame) {
    for (size_t k = 0; k < 3 && k < RedPackets.size(); ++k)
        if (cc::GameObject* o = RedPackets[k].get()) o->setActive(k == frame);
}

cc::Routine RedPacket::frames(float framesPerSecond) {
    size_t i = 0;
    size_t n = RedPackets.size();
    // With three frames, i runs 0, 1, 2, 3 and then restarts at 1, because the wrap-around tick
    // has already shown frame 0. At 10 frames per second each tick waits 0.1 seconds.
    while (true) {
        // The first tick leaves the picture alone; then 1, 2, 0, 1, 2, 0 ...
        if (i < n) {
            if (i == 1 || i == 2) showOnly(i);
            ++i;
        } else {
            showOnly(0);
            i = 1;
        }
        co_await cc::waitRealSeconds(1 / framesPerSecond);
    }
}
