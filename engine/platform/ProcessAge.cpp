/*
 * Works out when the process started, in seconds after boot, and measures its age from there.
 * noteMainEntry samples the clocks and stores the estimate in startedAt; milliseconds() subtracts
 * that from the current time and gives nothing while it is unset. The parsing and the arithmetic
 * are separate functions that depend only on their arguments.
 */
#include "engine/platform/ProcessAge.h"

#include <time.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <string>

namespace cc {

namespace {

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Comparable only with CLOCK_BOOTTIME, which also counts time spent suspended, as the kernel's
// start field does.
std::optional<double> startedAt;  // seconds after boot

std::optional<double> readStart(double mainAt, double cpuBeforeMain) {
    std::ifstream stat("/proc/self/stat");
    std::string line;
    if (!std::getline(stat, line)) return std::nullopt;
    std::optional<long long> ticks = ProcessAge::startTicks(line);
    long perSecond = sysconf(_SC_CLK_TCK);
    if (!ticks || perSecond <= 0) return std::nullopt;
    double tick = 1.0 / double(perSecond);
    return ProcessAge::placeStart(double(*ticks) * tick, tick, mainAt, cpuBeforeMain);
}

}  // namespace

void ProcessAge::noteMainEntry() {
    // Both clocks are sampled before /proc is read, so that the reading does not shift the
    // estimate.
    double mainAt = clockSeconds(CLOCK_BOOTTIME);
    double cpu = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
    startedAt = readStart(mainAt, cpu);
}

std::optional<double> ProcessAge::milliseconds() {
    if (!startedAt) return std::nullopt;
    return (clockSeconds(CLOCK_BOOTTIME) - *startedAt) * 1e3;
}

std::optional<long long> ProcessAge::startTicks(std::string_view statLine) {
    // "pid (comm) state ppid ..." — the start time is field 22, the 20th after the closing bracket.
    size_t closing = statLine.rfind(')');
    if (closing == std::string_view::npos) return std::nullopt;
    std::string_view rest = statLine.substr(closing + 1);
    // Counting starts at 3 because the text after the bracket begins with the state field. Running
    // out of fields before the 22nd gives nothing.
    for (int field = 3; field <= 22; ++field) {
        size_t begin = rest.find_first_not_of(' ');
        if (begin == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(begin);
        size_t end = rest.find(' ');
        std::string_view value = rest.substr(0, end);
        if (field == 22) {
            long long ticks = 0;
            auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), ticks);
            // The whole field must be a number; trailing characters or an overflow give nothing.
            if (ec != std::errc() || ptr != value.data() + value.size()) return std::nullopt;
            return ticks;
        }
        if (end == std::string_view::npos) return std::nullopt;
        rest.remove_prefix(end);
    }
    return std::nullopt;
}

double ProcessAge::placeStart(double startTick, double tick, double mainAt, double cpuBeforeMain) {
    // CPU time puts a latest bound on the start, if one thread has run so far. With a start tick
    // of 100.00, a tick of 0.01 and main at 100.025, 0.020 s of CPU time gives 100.005, inside the
    // tick; 0.005 s gives 100.020, which is cut to 100.01.
    double latest = mainAt - cpuBeforeMain;
    if (latest < startTick) return startTick;
    if (latest > startTick + tick) return startTick + tick;
    return latest;
}

}  // namespace cc
