#include "engine/services/host/MakeJniHost.h"

#include <stdexcept>

#include "engine/services/host/jni/BridgeClassPath.h"
#include "engine/services/host/jni/JavaRuntime.h"
#include "engine/services/host/jni/JniHost.h"
#include "engine/services/host/jni/JniText.h"

namespace cc {

namespace {

constexpr const char* kStandInClass = "io/github/crashcourse/host/AdNetworkDouble";

// Person is the one choice answered from a worker, and standInAnswer gives it "complete"; the
// others answer at once under their own names.
const char* standInTiming(AdsAnswer ads) { return ads == AdsAnswer::Person ? "worker" : "at-once"; }
const char* standInAnswer(AdsAnswer ads) { return ads == AdsAnswer::Person ? "complete" : adsAnswerName(ads); }

void installStandIn(JNIEnv* env, const HostOptions& options) {
    LocalRef<jclass> standIn(env, env->FindClass(kStandInClass));
    jmethodID install = standIn ? env->GetStaticMethodID(standIn.get(), "installAsHost",
                                                         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)"
                                                         "Lio/github/crashcourse/host/AdNetworkDouble;")
                                : nullptr;
    // Covers both a missing class and a missing method, since either leaves install null and a
    // Java exception pending.
    if (!install) {
        env->ExceptionClear();
        throw std::runtime_error(std::string("--host jni: no stand-in ad network ") + kStandInClass +
                                 ".installAsHost in the bridge classes");
    }
    LocalRef<jstring> channel = javaString(env, options.channel);
    LocalRef<jstring> answer = javaString(env, standInAnswer(options.ads));
    LocalRef<jstring> timing = javaString(env, standInTiming(options.ads));
    LocalRef<jobject> installed(
        env, env->CallStaticObjectMethod(standIn.get(), install, channel.get(), answer.get(), timing.get()));
    if (env->ExceptionCheck()) {
        // Prints the Java stack trace, which clearing the exception would lose.
        env->ExceptionDescribe();
        env->ExceptionClear();
        throw std::runtime_error("--host jni: the stand-in ad network would not start");
    }
}

}  // namespace

std::unique_ptr<HostBackend> makeJniHost(const HostOptions& options) {
    // A VM started already (by the tests, with their options) has the bridge classes.
    JavaVM* running = runningJavaRuntime();
    JavaVM& vm = running ? *running : startJavaRuntime({findBridgeClassPath().string(), {}});
    void* env = nullptr;
    // GetEnv attaches nothing: it fails on a thread the VM does not know.
    if (vm.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        throw std::runtime_error("--host jni: the game's thread is not the one the Java VM was started on");
    installStandIn(static_cast<JNIEnv*>(env), options);
    return std::make_unique<JniHost>(vm);
}

}  // namespace cc
