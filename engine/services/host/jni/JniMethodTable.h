#pragma once
// The host methods the game calls, as the static methods of the Java bridge class
// (io.github.crashcourse.host.GameHost) that receive them: each takes the method's arguments in
// order, a text as a String and a number as an int, and returns its text result as a String (null
// for none).
#include <span>
#include <string>
#include <string_view>

#include "engine/services/host/HostCall.h"

namespace cc {

/// The Java bridge class, as JNI names it.
inline constexpr const char* kJavaBridgeClass = "io/github/crashcourse/host/GameHost";

struct JniMethod {
    const char* name;
    /// One letter an argument: 'S' a text, 'I' a 32-bit integer.
    const char* args;
};

/// Every host method the bridge class has.
std::span<const JniMethod> jniMethods();
/// The method of that name, or nullptr when the bridge class has none.
const JniMethod* jniMethodNamed(std::string_view name);
/// Its JNI signature: "(Ljava/lang/String;I)Ljava/lang/String;".
std::string jniSignatureOf(const JniMethod& method);
/// Whether `call` carries the arguments the method takes, in kind and number.
bool argumentsFit(const JniMethod& method, const HostCall& call);
/// "(text, text, number, number)" — the arguments the method takes, for error messages.
std::string argumentsDescription(const JniMethod& method);

}  // namespace cc
