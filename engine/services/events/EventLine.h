#pragma once
// One-line JSON events the binary prints on stdout for tests and tools:
//   {"event":"round_end","damage":12,...}
// Printing hands the line to the installed event sink (EventSink.h), which writes it out.
#include <string>
#include <vector>

namespace cc {

class EventLine {
public:
    explicit EventLine(const std::string& event);
    EventLine& field(const std::string& key, long long value);
    EventLine& field(const std::string& key, int value) { return field(key, static_cast<long long>(value)); }
    EventLine& field(const std::string& key, double value);
    EventLine& field(const std::string& key, const std::string& value);
    EventLine& field(const std::string& key, const char* value) { return field(key, std::string(value)); }
    EventLine& field(const std::string& key, const std::vector<std::string>& values);
    /// Adds a value that is already JSON text.
    EventLine& rawField(const std::string& key, const std::string& json);
    std::string text() const { return text_ + "}"; }
    /// Hands the event's name and line to the installed sink (stdout when none is).
    void print() const;

private:
    std::string event_;
    std::string text_;
};

/// A JSON string literal of `text` (quoted and escaped).
std::string jsonQuote(const std::string& text);

}  // namespace cc
