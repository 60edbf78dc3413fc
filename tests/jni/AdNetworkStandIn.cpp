/*
 * Drives a Java object from C++ tests over JNI. The constructor has Java create and install the
 * object and keeps a global reference to it; the instance calls then go through that reference,
 * while flood and uninstall are static and need none. Each operation fetches the thread's JNIEnv,
 * looks its class and method up afresh, and turns a Java exception into a C++ one, so a Java
 * failure fails the test.
 */
#include "AdNetworkStandIn.h"

#include <stdexcept>

#include "engine/services/host/jni/JavaRuntime.h"
#include "engine/services/host/jni/JniText.h"

namespace cc::test {

namespace {

constexpr const char* kStandInClass = "io/github/crashcourse/host/AdNetworkDouble";

// Clearing comes before the throw because a pending Java exception makes most further JNI calls
// illegal, including those of later tests. ExceptionDescribe prints the Java stack trace first, as
// the C++ exception carries only `what`.
void throwIfJavaThrew(JNIEnv* env, const char* what) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    env->ExceptionClear();
    throw std::runtime_error(std::string("the Java stand-in failed: ") + what);
}

LocalRef<jclass> standInClass(JNIEnv* env) {
    LocalRef<jclass> c(env, env->FindClass(kStandInClass));
    throwIfJavaThrew(env, "no class");
    return c;
}

}  // namespace

// A JNIEnv belongs to one thread, so it is asked for on each use and not stored. GetEnv doesn't
// attach a thread, it only reports that it isn't attached.
JNIEnv* AdNetworkStandIn::env() {
    void* env = nullptr;
    if (!runningJavaRuntime() || runningJavaRuntime()->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK)
        throw std::logic_error("the test thread is not attached to the Java VM");
    return static_cast<JNIEnv*>(env);
}

AdNetworkStandIn::AdNetworkStandIn(const std::string& channel, const std::string& answer, const std::string& timing) {
    JNIEnv* e = env();
    LocalRef<jclass> c = standInClass(e);
    jmethodID install = e->GetStaticMethodID(c.get(), "installAsHost",
                                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)"
                                             "Lio/github/crashcourse/host/AdNetworkDouble;");
    throwIfJavaThrew(e, "no installAsHost");
    LocalRef<jstring> ch = javaString(e, channel), an = javaString(e, answer), ti = javaString(e, timing);
    LocalRef<jobject> made(e, e->CallStaticObjectMethod(c.get(), install, ch.get(), an.get(), ti.get()));
    throwIfJavaThrew(e, "installAsHost");
    // The local reference ends with this constructor; the global one keeps the object usable
    // across later calls until the destructor deletes it.
    standIn_ = e->NewGlobalRef(made.get());
}

AdNetworkStandIn::~AdNetworkStandIn() { env()->DeleteGlobalRef(standIn_); }

std::string AdNetworkStandIn::recordedCalls() {
    JNIEnv* e = env();
    LocalRef<jclass> c = standInClass(e);
    jmethodID m = e->GetMethodID(c.get(), "recordedCalls", "()Ljava/lang/String;");
    LocalRef<jstring> text(e, static_cast<jstring>(e->CallObjectMethod(standIn_, m)));
    throwIfJavaThrew(e, "recordedCalls");
    return textOf(e, text.get());
}

void AdNetworkStandIn::callVoid(const char* method) {
    JNIEnv* e = env();
    LocalRef<jclass> c = standInClass(e);
    jmethodID m = e->GetMethodID(c.get(), method, "()V");
    e->CallVoidMethod(standIn_, m);
    throwIfJavaThrew(e, method);
}

void AdNetworkStandIn::drain() { callVoid("drain"); }
void AdNetworkStandIn::deliverHeld() { callVoid("deliverHeld"); }

int AdNetworkStandIn::flood(int threads, int perThread) {
    JNIEnv* e = env();
    LocalRef<jclass> c = standInClass(e);
    jmethodID m = e->GetStaticMethodID(c.get(), "flood", "(II)I");
    // Variadic arguments are not converted to the Java signature, so they are cast to jint to
    // match "(II)I".
    jint taken = e->CallStaticIntMethod(c.get(), m, jint(threads), jint(perThread));
    throwIfJavaThrew(e, "flood");
    return int(taken);
}

void AdNetworkStandIn::uninstall() {
    JNIEnv* e = env();
    LocalRef<jclass> bridge(e, e->FindClass("io/github/crashcourse/host/GameHost"));
    jmethodID install = e->GetStaticMethodID(bridge.get(), "install", "(Lio/github/crashcourse/host/HostApp;)V");
    e->CallStaticVoidMethod(bridge.get(), install, nullptr);
    throwIfJavaThrew(e, "GameHost.install(null)");
}

}  // namespace cc::test
