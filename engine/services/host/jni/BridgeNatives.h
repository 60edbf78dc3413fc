#pragma once
// The native side of the Java bridge class: GameHost.nativeSendToGame(operation, json) puts the
// message in the inbox of the JNI host that is open, from whichever Java thread calls it. Between
// hosts (before the first, after the last) there is no inbox and Java is told nothing was taken.
#include <jni.h>

#include <memory>

#include "engine/services/host/jni/JniInbox.h"

namespace cc {

/// Binds the bridge class's native method. Throws std::runtime_error when Java refuses.
void registerBridgeNatives(JNIEnv* env, jclass bridgeClass);
/// Makes `inbox` the one Java's messages go to. Throws std::logic_error while another is open.
void openBridgeInbox(std::shared_ptr<JniInbox> inbox);
/// Stops messages going to `inbox` (one a Java thread is sending at that moment lands in the
/// closed inbox, which nobody reads any more).
void closeBridgeInbox(const JniInbox* inbox);

}  // namespace cc
