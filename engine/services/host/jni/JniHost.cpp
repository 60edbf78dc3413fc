/*
 * Carries the game's host calls into static methods of a Java class and Java's messages back to
 * the game. The constructor looks up the classes and method IDs once, then opens the inbox; each
 * call checks its arguments against the method table, converts them and turns a Java exception
 * into HostCallError. Messages from Java wait in the inbox until frameBegin passes them on, so
 * they reach the game at a frame start.
 */
#include "engine/services/host/jni/JniHost.h"

#include <stdexcept>

#include "engine/scene/Log.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/host/jni/BridgeNatives.h"
#include "engine/services/host/jni/JniMethodTable.h"
#include "engine/services/host/jni/JniText.h"

namespace cc {

namespace {

JNIEnv* attachedEnv(JavaVM& vm) {
    void* env = nullptr;
    if (vm.GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) return nullptr;
    return static_cast<JNIEnv*>(env);
}

}  // namespace

JniHost::JniHost(JavaVM& vm) : vm_(vm) {
    JNIEnv* env = attachedEnv(vm);
    if (!env) throw std::runtime_error("the JNI host is created on a thread the Java VM is not attached to");
    bridgeClass_ = globalClass(env, kJavaBridgeClass);
    throwableClass_ = globalClass(env, "java/lang/Throwable");
    throwableToString_ = env->GetMethodID(throwableClass_.get(), "toString", "()Ljava/lang/String;");
    // Keeps methodIds_ in the same order as jniMethods(), which call() relies on to find an ID by
    // index.
    for (const JniMethod& m : jniMethods()) {
        std::string signature = jniSignatureOf(m);
        jmethodID id = env->GetStaticMethodID(bridgeClass_.get(), m.name, signature.c_str());
        if (!id) {
            env->ExceptionClear();
            throw std::runtime_error(std::string("the Java bridge class ") + kJavaBridgeClass +
                                     " has no static method " + m.name + signature);
        }
        methodIds_.push_back(id);
    }
    registerBridgeNatives(env, bridgeClass_.get());
    // Comes last because a constructor that throws gets no destructor call, which would leave the
    // inbox open and block the next host.
    openBridgeInbox(inbox_);
}

JniHost::~JniHost() { closeBridgeInbox(inbox_.get()); }

GlobalClassRef JniHost::globalClass(JNIEnv* env, const char* name) {
    LocalRef<jclass> local(env, env->FindClass(name));
    if (!local) {
        env->ExceptionClear();
        throw std::runtime_error(std::string("the Java class ") + name + " is not on the Java VM's class path");
    }
    // The local reference goes when this returns; the global one keeps the class loaded, and with
    // it the method IDs taken from it.
    return {vm_, env, local.get()};
}

JNIEnv* JniHost::envOfThisThread(const std::string& method) const {
    JNIEnv* env = attachedEnv(vm_);
    if (!env) throw HostCallError("host method " + method + " called from a thread the Java VM is not attached to");
    return env;
}

std::string JniHost::call(const HostCall& c) {
    const JniMethod* m = jniMethodNamed(c.method);
    if (!m) throw HostCallError("the JNI host has no method " + c.method);
    // JNI does not check a jvalue array against the signature, so a wrong count or type has to be
    // stopped here.
    if (!argumentsFit(*m, c))
        throw HostCallError("host method " + c.method + " takes " + argumentsDescription(*m) + ", not " + c.toString());
    if (logWanted(LogLevel::Debug)) logDebug("jni host: " + c.toString());
    JNIEnv* env = envOfThisThread(c.method);

    // Holds the Java strings' local references until the call returns, as args has only the bare
    // handles.
    std::vector<LocalRef<jstring>> texts;
    texts.reserve(c.args.size());
    std::vector<jvalue> args(c.args.size());
    for (size_t i = 0; i < c.args.size(); ++i) {
        if (auto* text = std::get_if<std::string>(&c.args[i])) {
            texts.push_back(javaString(env, *text));
            args[i].l = texts.back().get();
        } else {
            args[i].i = std::get<int32_t>(c.args[i]);
        }
    }
    // The distance of m from the table's start is its index: the third entry gives 2, hence
    // methodIds_[2].
    jmethodID id = methodIds_[size_t(m - jniMethods().data())];
    LocalRef<jstring> result(env,
                             static_cast<jstring>(env->CallStaticObjectMethodA(bridgeClass_.get(), id, args.data())));
    if (env->ExceptionCheck())
        throw HostCallError("host method " + c.method + " failed in Java: " + describePendingException(env));
    return textOf(env, result.get());
}

std::string JniHost::describePendingException(JNIEnv* env) {
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    // Cleared before toString runs, because JNI allows few calls while an exception is pending;
    // thrown still holds the object.
    env->ExceptionClear();
    LocalRef<jstring> text(env, static_cast<jstring>(env->CallObjectMethod(thrown.get(), throwableToString_)));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return "an exception that cannot be described";
    }
    return textOf(env, text.get());
}

void JniHost::frameBegin(Engine&) {
    // Without a bridge nothing is taken, so messages stay queued for a later frame.
    if (!bridge()) return;
    for (JniInbox::Message& m : inbox_->take()) sendToGame(m.operation, m.json);
}

}  // namespace cc
