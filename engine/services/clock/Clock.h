#pragma once
// The calendar date the game counts its days by: today's UTC date from the system clock, or a date
// fixed for the run (`--date`, the script verb `date`) so that a day change can be played without
// waiting for midnight. Days are written "yyyy/M/d": a four-digit year, month and day without
// leading zeros ("2026/1/5").
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/EngineSystem.h"

namespace cc {

class Engine;

struct CalendarDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    bool operator==(const CalendarDate&) const = default;
};

/// The date as "yyyy/M/d".
std::string formatDate(const CalendarDate& date);
/// Reads "yyyy/M/d" (four-digit year, month and day without leading zeros), refusing anything else,
/// including days that do not exist ("2026/2/30").
std::optional<CalendarDate> parseDate(std::string_view text);

class Clock : public EngineSystem {
public:
    /// The engine's clock, added on first use (it follows the system clock until a date is fixed).
    static Clock& of(Engine& engine);

    /// Today: the fixed date if there is one, else the system's current UTC date.
    CalendarDate today() const;
    /// Today as "yyyy/M/d".
    std::string todayText() const { return formatDate(today()); }
    /// Fixes the date from now on; nullopt follows the system clock again.
    void setDate(std::optional<CalendarDate> date) { fixed_ = date; }

private:
    std::optional<CalendarDate> fixed_;
};

}  // namespace cc
