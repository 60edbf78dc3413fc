/*
 * Passes each line to the open captures, the sink and stderr, each with its own rule for what it
 * takes. Captures form a linked list through previous_, newest first, and get a line before any
 * level is tested. log and warnUser both end in writeOut, which tests the sink's level itself but
 * leaves the stderr decision to its caller.
 */
#include "engine/scene/Log.h"

#include <cstdio>

namespace cc {

namespace {
std::optional<LogLevel> stderrLevel = LogLevel::Info;
LogSink sink;
LogLevel sinkLevel = LogLevel::Info;
LogCapture* activeCapture = nullptr;

void writeOut(LogLevel level, std::string_view text, bool toStderr) {
    if (sink && level >= sinkLevel) sink(level, text);
    // The precision bounds the print, as a string_view need not end in a null.
    if (toStderr) std::fprintf(stderr, "[%s] %.*s\n", logLevelName(level), int(text.size()), text.data());
}
}  // namespace

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void log(LogLevel level, std::string_view text) {
    for (LogCapture* c = activeCapture; c; c = c->previous_) c->lines_.emplace_back(text);
    writeOut(level, text, stderrLevel && level >= *stderrLevel);
}

bool logWanted(LogLevel level) {
    // Has to agree with the tests in log and writeOut, or callers would skip lines that are
    // wanted.
    return activeCapture || (sink && level >= sinkLevel) || (stderrLevel && level >= *stderrLevel);
}

void warnUser(std::string_view text) {
    for (LogCapture* c = activeCapture; c; c = c->previous_) c->lines_.emplace_back(text);
    writeOut(LogLevel::Warning, text, true);
}

void setStderrLogLevel(std::optional<LogLevel> level) { stderrLevel = level; }

void setLogSink(LogSink s, LogLevel level) {
    sink = std::move(s);
    sinkLevel = level;
}

// Captures must end in reverse order of creation, as the destructor puts back the one before.
LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace cc
