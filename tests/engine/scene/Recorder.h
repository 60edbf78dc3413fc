/*
 * Turns lifecycle callbacks into lines of text that a test can compare in order. Each override
 * hands its phase name to note(), which puts the current label in front and appends the result to
 * journal(). That list is static and shared by all recorders and engines, so tests clear it before
 * the part they check.
 */
#pragma once
// A behaviour that writes every lifecycle callback it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"

namespace cc::test {

inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}

class Recorder : public Behaviour {
public:
    std::string label = "r";
    int calls = 0;

    static void describe(TypeInfo<Recorder>& t) {
        t.field("label", &Recorder::label).handler("Ping", &Recorder::Ping).handler("Say", &Recorder::Say);
    }
    void Ping() { ++calls; note("Ping"); }
    void Say(const std::string& text) { note("Say:" + text); }

protected:
    void created() override { note("created"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixed"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

private:
    void note(const std::string& what) { journal().push_back(label + "." + what); }
};

/// Registers the recorder (and its early-running twin) in a fresh engine.
class EarlyRecorder : public Recorder {
public:
    // Takes over what Recorder describes, so label, Ping and Say work here too; only the execution
    // order differs.
    static void describe(TypeInfo<EarlyRecorder>& t) { t.inherit<Recorder>().executionOrder(-100); }
};

// Call it once per engine, since the registry throws when a type name is registered twice.
inline void registerTestTypes(Engine& e) {
    e.types().add<Recorder>("Recorder");
    e.types().add<EarlyRecorder>("EarlyRecorder");
}

}  // namespace cc::test
