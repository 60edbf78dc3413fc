/*
 * Describes the bridge's static methods as one table and answers questions about its entries. The
 * table joins the fixed service entries with the ad methods of HostMethods.h, and a name lookup
 * scans it. The letters in an entry's args drive the rest: the JNI signature, the check of a
 * call's arguments and the wording for errors.
 */
#include "engine/services/host/jni/JniMethodTable.h"

#include <cstring>
#include <iterator>

#include "engine/services/host/HostMethods.h"

namespace cc {

namespace {

// The ad methods are the ones of HostMethods.h, each taking its placement number (the splash
// ad none); the rest are the other services of the host.
const JniMethod kServiceMethods[] = {
    {"getChannel", ""},
    {"initWaterFallBannerAd", "SSII"},
    {"initWaterFallPatchAd", "SSII"},
    {"initWaterFallRewardAd", "SSII"},
    {"initWaterFallFloatIconAd", "SSII"},
    {"initWaterFallInterstitialAd", "SSII"},
    {"showToast", "S"},
    {"showPrivacyDialog", "I"},
    {"onQuitGame", ""},
    {"jump", "I"},
    {"tdEvent", "SS"},
    {"pay", "SSII"},
    {"verified", ""},
};

std::vector<JniMethod> allMethods() {
    std::vector<JniMethod> out(std::begin(kServiceMethods), std::end(kServiceMethods));
    // Numbers are asked for from 1 up until one gives null, so a gap in the numbering would hide
    // the ad methods after it.
    for (int number = 1; const HostAdMethod* ad = hostAdMethodNumbered(number); ++number)
        out.push_back({ad->name, std::strcmp(ad->name, "showSplashAd") == 0 ? "" : "I"});
    return out;
}

}  // namespace

std::span<const JniMethod> jniMethods() {
    // Built on the first call and never changed, so spans and JniMethod pointers handed out stay
    // valid.
    static const std::vector<JniMethod> methods = allMethods();
    return methods;
}

const JniMethod* jniMethodNamed(std::string_view name) {
    for (const JniMethod& m : jniMethods())
        if (name == m.name) return &m;
    return nullptr;
}

std::string jniSignatureOf(const JniMethod& method) {
    std::string s = "(";
    // "SSII" gives "(Ljava/lang/String;Ljava/lang/String;II)Ljava/lang/String;".
    for (const char* a = method.args; *a; ++a) s += *a == 'S' ? "Ljava/lang/String;" : "I";
    return s + ")Ljava/lang/String;";
}

bool argumentsFit(const JniMethod& method, const HostCall& call) {
    // Compared first, so that args[i] below stays inside the letters.
    if (call.args.size() != std::strlen(method.args)) return false;
    for (size_t i = 0; i < call.args.size(); ++i) {
        bool text = std::holds_alternative<std::string>(call.args[i]);
        if (text != (method.args[i] == 'S')) return false;
    }
    return true;
}

std::string argumentsDescription(const JniMethod& method) {
    std::string s = "(";
    for (const char* a = method.args; *a; ++a) {
        if (a != method.args) s += ", ";
        s += *a == 'S' ? "text" : "number";
    }
    return s + ")";
}

}  // namespace cc
