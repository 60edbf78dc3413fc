#pragma once
// The debug log. Lines go to stderr (filtered by level) and to any capture a test has open.
#include <functional>
#include <string>
#include <vector>

namespace cc {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

void log(LogLevel level, const std::string& text);
inline void logDebug(const std::string& text) { log(LogLevel::Debug, text); }
inline void logInfo(const std::string& text) { log(LogLevel::Info, text); }
inline void logWarning(const std::string& text) { log(LogLevel::Warning, text); }
inline void logError(const std::string& text) { log(LogLevel::Error, text); }

/// Lines below this level are not written to stderr (captures still see every line).
void setStderrLogLevel(LogLevel level);

/// While alive, records every logged line (tests use it to assert on log texts).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& fragment) const;
    void clear() { lines_.clear(); }

private:
    friend void log(LogLevel, const std::string&);
    std::vector<std::string> lines_;
    LogCapture* previous_;
};

}  // namespace cc
