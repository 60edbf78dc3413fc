#pragma once
// The process's Java VM, for running the JNI host where no Android app made one: the tests and
// `--host jni`. The VM's library is loaded when first needed, so the game binary starts and runs
// every other host on a machine without Java.
#include <jni.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

struct JavaRuntimeOptions {
    /// Where the VM finds the bridge classes (a jar or a folder).
    std::string classPath;
    /// More options as the `java` launcher takes them ("-Xcheck:jni").
    std::vector<std::string> extraOptions;
};

/// The Java VM of this process. The first call loads the VM's library (from $JAVA_HOME when it is
/// set, else the one the build was configured with, else the loader's search path) and starts the VM on the
/// calling thread, which stays attached; later calls return the same VM whatever the options (a
/// process has one). Throws std::runtime_error naming the libraries tried, or why the VM would not
/// start.
JavaVM& startJavaRuntime(const JavaRuntimeOptions& options);

/// The VM started by startJavaRuntime, or nullptr before it.
JavaVM* runningJavaRuntime();

/// Everything the VM prints (its warnings, -Xcheck:jni's reports) also goes to `sink`, one piece
/// of text at a time, from whichever thread prints it. Set before the VM starts.
void setJavaOutputSink(std::function<void(std::string_view)> sink);

}  // namespace cc
