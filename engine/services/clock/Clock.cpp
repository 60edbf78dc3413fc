/*
 * Turns calendar dates into text and back, and tells today's date from a fixed date or the system
 * clock. Parsing cuts the text at its first two slashes, reads each piece as a strict number and
 * leaves it to std::chrono to decide whether such a day exists.
 */
#include "engine/services/clock/Clock.h"

#include <chrono>

#include "engine/scene/Engine.h"

namespace cc {

namespace {

/// A whole number of 1 to `maxDigits` digits without a leading zero, or -1.
int readNumber(std::string_view text, size_t maxDigits) {
    if (text.empty() || text.size() > maxDigits || text[0] == '0') return -1;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

std::string formatDate(const CalendarDate& date) {
    return std::to_string(date.year) + "/" + std::to_string(date.month) + "/" + std::to_string(date.day);
}

std::optional<CalendarDate> parseDate(std::string_view text) {
    size_t first = text.find('/');
    // Without a first slash the search stops here, since npos + 1 would wrap to 0 and search from
    // the start.
    size_t second = first == std::string_view::npos ? first : text.find('/', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    std::string_view yearText = text.substr(0, first);
    if (yearText.size() != 4) return std::nullopt;
    // A third slash lands in the day piece and is refused there: "2026/1/5/" leaves "5/", which is
    // not all digits.
    CalendarDate d{readNumber(yearText, 4), readNumber(text.substr(first + 1, second - first - 1), 2),
                   readNumber(text.substr(second + 1), 2)};
    if (d.year < 0 || d.month < 0 || d.day < 0) return std::nullopt;
    std::chrono::year_month_day ymd{std::chrono::year(d.year), std::chrono::month(unsigned(d.month)),
                                    std::chrono::day(unsigned(d.day))};
    // Knows month lengths and leap years, so 2026/2/29 fails and 2028/2/29 passes.
    if (!ymd.ok()) return std::nullopt;
    return d;
}

Clock& Clock::of(Engine& engine) { return engine.systemOrAdd<Clock>(); }

CalendarDate Clock::today() const {
    if (fixed_) return *fixed_;
    std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
    return {int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
}

}  // namespace cc
