#pragma once
// The host app reached through JNI: the Android activity, or under the tests and `--host jni` a
// desktop Java VM running a stand-in. Outbound calls go to the static methods of the Java bridge
// class (JniMethodTable.h) on the game's thread; Java answers through the bridge's native method
// from any thread, into an inbox that the game thread empties at the start of each frame and hands
// to the bridge, so the answers are delivered in that frame's message step like every host's.
//
// The bridge class, its method ids and Throwable.toString are looked up once, on the thread that
// creates the host (a thread Java started, or one attached to the VM: on Android a native thread
// cannot find the app's classes), and kept as global references. Every local reference a call
// makes is deleted before it returns, since the game thread never returns to Java to free them.
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/services/host/HostBackend.h"
#include "engine/services/host/jni/GlobalClassRef.h"
#include "engine/services/host/jni/JniInbox.h"

namespace cc {

class JniHost : public HostBackend {
public:
    /// Looks up the bridge class on the calling thread, which must be attached to `vm`. Throws
    /// std::runtime_error naming what is missing (the class, one of its methods), and
    /// std::logic_error while another JNI host is open.
    explicit JniHost(JavaVM& vm);
    ~JniHost() override;

    /// Calls the bridge's static method of that name. Throws HostCallError for a method the bridge
    /// has not, arguments it does not take, a thread the VM does not know, or a Java exception.
    std::string call(const HostCall& call) override;
    /// Hands what Java sent since the last frame to the bridge, in the order it was sent.
    void frameBegin(Engine& engine) override;

private:
    JNIEnv* envOfThisThread(const std::string& method) const;
    GlobalClassRef globalClass(JNIEnv* env, const char* name);
    std::string describePendingException(JNIEnv* env);

    JavaVM& vm_;
    GlobalClassRef bridgeClass_;
    GlobalClassRef throwableClass_;
    jmethodID throwableToString_ = nullptr;
    std::vector<jmethodID> methodIds_;  // by the order of jniMethods()
    std::shared_ptr<JniInbox> inbox_ = std::make_shared<JniInbox>();
};

}  // namespace cc
