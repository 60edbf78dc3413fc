#pragma once
// A JNI global reference to a class, deleted with it (on whichever attached thread that happens;
// on a thread the VM does not know it is left, as the VM could not take it back there).
#include <jni.h>

#include <utility>

namespace cc {

class GlobalClassRef {
public:
    GlobalClassRef() = default;
    GlobalClassRef(JavaVM& vm, JNIEnv* env, jclass local)
        : vm_(&vm), ref_(static_cast<jclass>(env->NewGlobalRef(local))) {}
    GlobalClassRef(GlobalClassRef&& other) noexcept : vm_(other.vm_), ref_(std::exchange(other.ref_, nullptr)) {}
    GlobalClassRef& operator=(GlobalClassRef&& other) noexcept {
        std::swap(vm_, other.vm_);
        std::swap(ref_, other.ref_);
        return *this;
    }
    GlobalClassRef(const GlobalClassRef&) = delete;
    GlobalClassRef& operator=(const GlobalClassRef&) = delete;
    ~GlobalClassRef() {
        void* env = nullptr;
        if (ref_ && vm_->GetEnv(&env, JNI_VERSION_1_6) == JNI_OK) static_cast<JNIEnv*>(env)->DeleteGlobalRef(ref_);
    }

    jclass get() const { return ref_; }

private:
    JavaVM* vm_ = nullptr;
    jclass ref_ = nullptr;
};

}  // namespace cc
