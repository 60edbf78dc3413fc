#include "engine/services/host/jni/BridgeNatives.h"

#include <mutex>
#include <stdexcept>

#include "engine/services/host/jni/JniText.h"

namespace cc {

namespace {

// The open inbox. Process-wide because Java's native method has no object of ours to carry: one
// JNI host is open at a time, and none outlives its session.
std::mutex gInboxMutex;
std::shared_ptr<JniInbox> gInbox;

jboolean JNICALL sendToGame(JNIEnv* env, jclass, jstring operation, jstring json) {
    std::shared_ptr<JniInbox> inbox;
    {
        std::lock_guard<std::mutex> lock(gInboxMutex);
        inbox = gInbox;
    }
    if (!inbox || !operation || !json) return JNI_FALSE;
    inbox->push(textOf(env, operation), textOf(env, json));
    return JNI_TRUE;
}

}  // namespace

void registerBridgeNatives(JNIEnv* env, jclass bridgeClass) {
    JNINativeMethod method{const_cast<char*>("nativeSendToGame"),
                           const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)Z"),
                           reinterpret_cast<void*>(&sendToGame)};
    if (env->RegisterNatives(bridgeClass, &method, 1) != JNI_OK) {
        env->ExceptionClear();
        throw std::runtime_error("the Java bridge class has no native method nativeSendToGame(String, String)");
    }
}

void openBridgeInbox(std::shared_ptr<JniInbox> inbox) {
    std::lock_guard<std::mutex> lock(gInboxMutex);
    if (gInbox) throw std::logic_error("a JNI host is open already; one at a time");
    gInbox = std::move(inbox);
}

void closeBridgeInbox(const JniInbox* inbox) {
    std::lock_guard<std::mutex> lock(gInboxMutex);
    if (gInbox.get() == inbox) gInbox.reset();
}

}  // namespace cc
