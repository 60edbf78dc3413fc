/*
 * Carries text across JNI as UTF-16 units, leaving the conversion to Utf16Text.
 */
#include "engine/services/host/jni/JniText.h"

#include <new>

#include "engine/services/host/jni/Utf16Text.h"

namespace cc {

LocalRef<jstring> javaString(JNIEnv* env, std::string_view text) {
    std::u16string units = utf16FromUtf8(text);
    static_assert(sizeof(jchar) == sizeof(char16_t));
    jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()), jsize(units.size()));
    if (!s) {
        // A Java exception left pending would upset the next JNI calls, so it is cleared before
        // the C++ one is thrown.
        env->ExceptionClear();
        throw std::bad_alloc();
    }
    return {env, s};
}

std::string textOf(JNIEnv* env, jstring text) {
    if (!text) return "";
    // Copied out with GetStringRegion: no pinned array to release and no reference made.
    std::u16string units(size_t(env->GetStringLength(text)), u'\0');
    // The length is in UTF-16 units, so an emoji counts as two.
    env->GetStringRegion(text, 0, jsize(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf8FromUtf16(units);
}

}  // namespace cc
