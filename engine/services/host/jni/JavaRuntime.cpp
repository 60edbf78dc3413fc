/*
 * Starts the process's one Java VM on demand and hands the same one to later callers. Starting
 * resolves JNI_CreateJavaVM from a library opened at run time, builds the option list and stores
 * the VM under a mutex. Text the VM prints comes back through a hook given as one of those
 * options, which writes it to the VM's stream and then to the sink.
 */
#include "engine/services/host/jni/JavaRuntime.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <stdexcept>

namespace cc {

namespace {

using CreateJavaVm = jint(JNICALL*)(JavaVM**, void**, void*);

// The sink and the VM are process-wide as the VM itself is: a process can start only one.
std::function<void(std::string_view)> gOutputSink;
std::mutex gStartMutex;
JavaVM* gVm = nullptr;

jint JNICALL printFromVm(FILE* stream, const char* format, va_list args) {
    char text[4096];
    int n = std::vsnprintf(text, sizeof text, format, args);
    if (n < 0) return n;
    // vsnprintf returns the full length even when it truncates: for 5000 characters n is 5000, but
    // the buffer holds 4095 and the terminator.
    std::string_view piece(text, std::min<size_t>(size_t(n), sizeof text - 1));
    std::fwrite(piece.data(), 1, piece.size(), stream);
    if (gOutputSink) gOutputSink(piece);
    return n;
}

// A JAVA_HOME that is set is the one Java the player asked for: no other is tried behind it.
std::vector<std::string> jvmLibraryPlaces() {
    if (const char* home = std::getenv("JAVA_HOME"); home && *home)
        return {std::string(home) + "/lib/server/libjvm.so"};
    std::vector<std::string> places;
#ifdef CRASHCOURSE_JVM_LIBRARY
    places.push_back(CRASHCOURSE_JVM_LIBRARY);
#endif
    places.push_back("libjvm.so");
    return places;
}

CreateJavaVm loadCreateJavaVm() {
    std::string tried;
    for (const std::string& place : jvmLibraryPlaces()) {
        if (void* library = dlopen(place.c_str(), RTLD_NOW | RTLD_GLOBAL))
            if (void* create = dlsym(library, "JNI_CreateJavaVM")) return reinterpret_cast<CreateJavaVm>(create);
        // Must follow the failed call directly, since dlerror reports the latest failure and then
        // clears it.
        const char* why = dlerror();
        tried += "\n  " + place + ": " + (why ? why : "no JNI_CreateJavaVM in it");
    }
    throw std::runtime_error(
        "no Java VM: cannot load libjvm.so (install openjdk-17-jre-headless, or set "
        "JAVA_HOME); tried:" +
        tried);
}

JavaVM* createVm(const JavaRuntimeOptions& options) {
    CreateJavaVm create = loadCreateJavaVm();
    std::vector<std::string> texts = {"-Djava.class.path=" + options.classPath};
    texts.insert(texts.end(), options.extraOptions.begin(), options.extraOptions.end());
    std::vector<JavaVMOption> vmOptions;
    // Options point into the strings, so texts must be complete before this loop; growing it later
    // could move them.
    for (std::string& t : texts) vmOptions.push_back({t.data(), nullptr});
    vmOptions.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&printFromVm)});

    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = jint(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not recognise makes the start fail instead of being dropped.
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    void* env = nullptr;
    if (jint status = create(&vm, &env, &args); status != JNI_OK)
        throw std::runtime_error("the Java VM did not start (JNI_CreateJavaVM returned " + std::to_string(status) +
                                 ")");
    return vm;
}

}  // namespace

JavaVM& startJavaRuntime(const JavaRuntimeOptions& options) {
    std::lock_guard<std::mutex> lock(gStartMutex);
    // If createVm throws, gVm stays null and the next call tries again.
    if (!gVm) gVm = createVm(options);
    return *gVm;
}

JavaVM* runningJavaRuntime() {
    std::lock_guard<std::mutex> lock(gStartMutex);
    return gVm;
}

void setJavaOutputSink(std::function<void(std::string_view)> sink) { gOutputSink = std::move(sink); }

}  // namespace cc
