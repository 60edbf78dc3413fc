#pragma once
// Game texts (UTF-8) as Java strings and back, through UTF-16 (Utf16Text.h), never through JNI's
// modified UTF-8.
#include <jni.h>

#include <string>
#include <string_view>

#include "engine/services/host/jni/LocalRef.h"

namespace cc {

/// A new Java string holding `text`. Throws std::bad_alloc when Java cannot make one.
LocalRef<jstring> javaString(JNIEnv* env, std::string_view text);
/// The UTF-8 text of a Java string; "" for null.
std::string textOf(JNIEnv* env, jstring text);

}  // namespace cc
