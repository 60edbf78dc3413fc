#pragma once
// The debug log. Lines go to stderr (filtered by level), to the log file's sink when one is set,
// and to any capture a test has open.
#include <charconv>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cc {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

void log(LogLevel level, std::string_view text);
/// Whether a line at `level` would go anywhere (a capture, the sink, stderr); lets a caller skip
/// building a costly line nobody reads.
bool logWanted(LogLevel level);
inline void logDebug(std::string_view text) { log(LogLevel::Debug, text); }
inline void logInfo(std::string_view text) { log(LogLevel::Info, text); }
inline void logWarning(std::string_view text) { log(LogLevel::Warning, text); }
inline void logError(std::string_view text) { log(LogLevel::Error, text); }
/// A warning the player has to act on (a damaged save was set aside): logged like any warning and
/// written to stderr even when the log is kept off the terminal.
void warnUser(std::string_view text);

/// Lines below this level are not written to stderr; with no level, no line is except warnUser's
/// (captures and the sink still see every line).
void setStderrLogLevel(std::optional<LogLevel> level);

using LogSink = std::function<void(LogLevel, std::string_view)>;
/// Sends every line at or above `level` to `sink` as well (the game's log file); an empty sink
/// stops that.
void setLogSink(LogSink sink, LogLevel level = LogLevel::Info);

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
    friend void log(LogLevel, std::string_view);
    friend void warnUser(std::string_view);
    std::vector<std::string> lines_;
    LogCapture* previous_;
};

/// A line put together in memory kept from one line to the next, for lines logged during play:
/// once it has held its longest line, building another costs no allocation.
///   logInfo(line.join("显示贴片", param));
/// The text returned is valid until the next join.
class LogLine {
public:
    explicit LogLine(size_t capacity = 256) { text_.reserve(capacity); }

    /// The parts one after the other: texts as they are, whole numbers in decimal.
    template <class... Parts>
    const std::string& join(const Parts&... parts) {
        text_.clear();
        (append(parts), ...);
        return text_;
    }

private:
    void append(std::string_view part) { text_.append(part); }
    template <std::integral N>
    void append(N number) {
        char digits[24];
        auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
        text_.append(digits, end);
    }

    std::string text_;
};

/// "debug", "info", "warning" or "error".
const char* logLevelName(LogLevel level);

}  // namespace cc
