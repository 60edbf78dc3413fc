#include "engine/scene/Log.h"

#include <cstdio>

namespace cc {

namespace {
LogLevel stderrLevel = LogLevel::Info;
LogCapture* activeCapture = nullptr;
const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void log(LogLevel level, const std::string& text) {
    for (LogCapture* c = activeCapture; c; c = c->previous_) c->lines_.push_back(text);
    if (level >= stderrLevel) std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
}

void setStderrLogLevel(LogLevel level) { stderrLevel = level; }

LogCapture::LogCapture() : previous_(activeCapture) { activeCapture = this; }
LogCapture::~LogCapture() { activeCapture = previous_; }

bool LogCapture::contains(const std::string& fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace cc
