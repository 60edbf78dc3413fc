#pragma once
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/TypeRegistry.h"

/// A scene step that only waits and moves on: when its object starts, it waits `WaitTime` seconds
/// of scaled game time and then loads the scene named `ScenceName`. A scene decides where it sits;
/// an object that starts inactive loads when it is first activated.
class LoadScence : public cc::Behaviour {
public:
    float WaitTime = 0;
    std::string ScenceName;

    static void describe(cc::TypeInfo<LoadScence>& t) {
        t.field("WaitTime", &LoadScence::WaitTime).field("ScenceName", &LoadScence::ScenceName);
    }

protected:
    void start() override;

private:
    cc::Routine waitAndLoad();
};
