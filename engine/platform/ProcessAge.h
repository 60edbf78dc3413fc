#pragma once
// How long this process has been running, counted from its start as the kernel records it, not
// from main: loading the shared libraries and everything before main counts too.
#include <optional>
#include <string_view>

namespace cc {

class ProcessAge {
public:
    /// Call first thing in main. The kernel keeps a process's start only in whole clock ticks
    /// (10 ms); the time the process has run on a CPU by now places the start within its tick.
    static void noteMainEntry();
    /// Milliseconds since the process started; nothing when /proc could not tell or
    /// noteMainEntry was not called.
    static std::optional<double> milliseconds();

    /// The start time field of a /proc/PID/stat line, in clock ticks after boot. The command name in
    /// brackets may hold spaces and brackets of its own.
    static std::optional<long long> startTicks(std::string_view statLine);
    /// Where in the tick [startTick, startTick + tick) the process began, given that by `mainAt`
    /// (seconds after boot) it had run `cpuBeforeMain` seconds: never earlier than its tick, never
    /// later than its end.
    static double placeStart(double startTick, double tick, double mainAt, double cpuBeforeMain);
};

}  // namespace cc
