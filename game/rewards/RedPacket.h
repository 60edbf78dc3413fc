#pragma once
// The red packet's flip-book: frames 1, 2 and 0 of `RedPackets` shown in turn, ten a second, one
// frame at a time, until stopped. It counts on real time, so it also plays on a frozen screen.
// Starting it while it plays starts a second run; only the newest can be stopped.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

class RedPacket : public cc::Behaviour {
public:
    std::vector<cc::Ref<cc::GameObject>> RedPackets;  // the frames; the first three are used
    cc::RoutineHandle AnimationPlay;                 // the running flip-book

    void PlayButtonOnClick();
    void StopButtonOnClick();

    static void describe(cc::TypeInfo<RedPacket>& t);

private:
    cc::Routine frames(float framesPerSecond);
    void showOnly(size_t frame);
};
