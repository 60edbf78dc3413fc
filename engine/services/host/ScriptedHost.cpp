/*
 * Records and logs the game's calls, answers them from preset results, and passes messages the
 * other way into the bridge.
 */
#include "engine/services/host/ScriptedHost.h"

#include "engine/scene/Log.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/HostProtocol.h"

namespace cc {

ScriptedHost::ScriptedHost(const HostOptions& options) : answerer_(options.ads) {
    results_["getChannel"] = options.channel;
}

std::string ScriptedHost::call(const HostCall& call) {
    // Recorded before the failure test, so a call that throws still shows up in calls().
    calls_.push_back(call);
    logInfo("host call " + call.toString());
    if (failing_.count(call.method)) throw HostCallError("the scripted host has no method " + call.method);
    if (answerer_.mode() != AdsAnswer::Person) sendAdAnswer(answerer_.answer(call));
    auto it = results_.find(call.method);
    // A method with no preset result returns an empty text; only failMethod makes a call fail.
    return it == results_.end() ? std::string() : it->second;
}

std::vector<HostCall> ScriptedHost::callsTo(const std::string& method) const {
    std::vector<HostCall> out;
    for (auto& c : calls_)
        if (c.method == method) out.push_back(c);
    return out;
}

bool ScriptedHost::send(const std::string& operation, const std::string& json) {
    // Also false while no bridge is connected, in which case nothing is sent.
    return bridge() && bridge()->receive(kHostObjectName, operation, json);
}

bool ScriptedHost::sendTo(const std::string& object, const std::string& operation, const std::string& json) {
    return bridge() && bridge()->receive(object, operation, json);
}

}  // namespace cc
