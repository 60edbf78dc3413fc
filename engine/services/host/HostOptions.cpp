/*
 * Turns command-line texts into host options and rejects unknown names with an exception. The name
 * lookups match exactly, including case, and report a miss as an empty optional, so the caller
 * decides what error to raise.
 */
#include "engine/services/host/HostOptions.h"

#include <stdexcept>

namespace cc {

std::optional<HostKind> hostKindFromName(const std::string& name) {
    if (name == "desktop") return HostKind::Desktop;
    if (name == "scripted") return HostKind::Scripted;
    if (name == "jni") return HostKind::Jni;
    return std::nullopt;
}

// "person" is not accepted here although adsAnswerName can return it; fromFlags gets Person from
// an empty text.
std::optional<AdsAnswer> adsAnswerFromName(const std::string& name) {
    if (name == "complete") return AdsAnswer::Complete;
    if (name == "close") return AdsAnswer::Close;
    if (name == "fail") return AdsAnswer::Fail;
    return std::nullopt;
}

const char* adsAnswerName(AdsAnswer a) {
    switch (a) {
        case AdsAnswer::Person: return "person";
        case AdsAnswer::Complete: return "complete";
        case AdsAnswer::Close: return "close";
        case AdsAnswer::Fail: return "fail";
    }
    return "?";
}

HostOptions HostOptions::fromFlags(const std::string& host, const std::string& channel, const std::string& ads,
                                   bool demo) {
    // adsPreview is not an argument and keeps its default, so a caller who wants it sets it on the
    // result.
    HostOptions o;
    auto kind = hostKindFromName(host);
    if (!kind) throw std::invalid_argument("--host needs desktop, scripted or jni, got \"" + host + "\"");
    o.host = *kind;
    o.channel = channel;
    if (!ads.empty()) {
        auto answer = adsAnswerFromName(ads);
        if (!answer) throw std::invalid_argument("--ads needs complete, close or fail, got \"" + ads + "\"");
        o.ads = *answer;
    }
    o.demo = demo;
    return o;
}

}  // namespace cc
