#pragma once
// A private X display for a test that opens real windows: starts Xvfb on a display number it
// picks itself (-displayfd, so tests running side by side never collide), points DISPLAY at it
// and stops it again when the test ends. A test that needs a desktop as a player has one starts a
// window manager on it too.
#include <string>

namespace cc::test {

class XvfbDisplay {
public:
    /// Starts the server; `ok()` tells whether it came up, `error()` why not.
    explicit XvfbDisplay(const std::string& screen = "1600x1200x24");
    ~XvfbDisplay();
    XvfbDisplay(const XvfbDisplay&) = delete;
    XvfbDisplay& operator=(const XvfbDisplay&) = delete;

    bool ok() const { return pid_ > 0 && !display_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& display() const { return display_; }
    /// Starts openbox on the display and waits until it manages windows. Returns "" or why not.
    std::string startWindowManager();

private:
    int pid_ = -1;
    int windowManagerPid_ = -1;
    std::string display_;
    std::string error_;
    std::string previousDisplay_;
    bool hadDisplay_ = false;
};

}  // namespace cc::test
