#pragma once
// The Java stand-in ad network (io.github.crashcourse.host.AdNetworkDouble), installed as the app
// the bridge class calls, reached from the tests on the main thread.
#include <jni.h>

#include <string>

namespace cc::test {

class AdNetworkStandIn {
public:
    /// A new stand-in answering `answer` ("complete", "close", "fail") with `timing` ("at-once",
    /// "worker", "late", "twice", "out-of-order", "never"), installed in place of any before it.
    AdNetworkStandIn(const std::string& channel, const std::string& answer, const std::string& timing);
    ~AdNetworkStandIn();
    AdNetworkStandIn(const AdNetworkStandIn&) = delete;
    AdNetworkStandIn& operator=(const AdNetworkStandIn&) = delete;

    /// Every call it got, one a line, texts as Java escapes.
    std::string recordedCalls();
    /// Waits until its worker thread has sent what it was given.
    void drain();
    /// Sends the answers it held back, from its worker thread, and waits until they are sent.
    void deliverHeld();
    /// `threads` Java threads each send `perThread` onAdClick answers at once; how many were taken.
    static int flood(int threads, int perThread);
    /// Takes the app away from the bridge class, as before an app is installed.
    static void uninstall();

    static JNIEnv* env();

private:
    void callVoid(const char* method);

    jobject standIn_ = nullptr;  // a global reference
};

}  // namespace cc::test
