#pragma once
// The host of tests and scripted runs: it records every outbound call with its arguments, returns
// the results a test sets (getChannel reports the run's channel unless told otherwise), and sends
// whatever inbound message the test gives it. With an AdsAnswer other than Person it also answers
// every ad request at once, as the desktop host does for headless runs.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/services/host/AdAnswers.h"
#include "engine/services/host/HostBackend.h"
#include "engine/services/host/HostOptions.h"

namespace cc {

class ScriptedHost : public HostBackend {
public:
    explicit ScriptedHost(const HostOptions& options = {});

    std::string call(const HostCall& call) override;

    /// Every outbound call so far, in order.
    const std::vector<HostCall>& calls() const { return calls_; }
    /// The calls of one method, in order.
    std::vector<HostCall> callsTo(const std::string& method) const;
    bool called(const std::string& method) const { return !callsTo(method).empty(); }
    void clearCalls() { calls_.clear(); }

    /// What `method` returns from now on.
    void setResult(const std::string& method, const std::string& result) { results_[method] = result; }
    /// Makes `method` fail (HostCallError) from now on, as a host that lacks it would.
    void failMethod(const std::string& method) { failing_.insert(method); }

    /// Sends a message to the game's host object; it is delivered in the next frame's message step.
    /// Returns whether the bridge accepted it.
    bool send(const std::string& operation, const std::string& json);
    /// The same to any object name (the bridge refuses every object but the host's).
    bool sendTo(const std::string& object, const std::string& operation, const std::string& json);

private:
    std::vector<HostCall> calls_;
    std::map<std::string, std::string> results_;
    std::set<std::string> failing_;
    AdAnswerer answerer_;
};

}  // namespace cc
