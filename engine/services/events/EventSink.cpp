/*
 * Keeps one process-wide pointer to the sink that receives events, falling back to a stdout sink
 * built on first use.
 */
#include "engine/services/events/EventSink.h"

#include <cstdio>

namespace cc {

namespace {
// Not owned; null selects the stdout sink.
EventSink* installed = nullptr;
}  // namespace

void StdoutEventSink::onEvent(const std::string&, const std::string& line) {
    std::fprintf(stdout, "%s\n", line.c_str());
    std::fflush(stdout);
}

EventSink* setEventSink(EventSink* sink) {
    EventSink* previous = installed;
    installed = sink;
    return previous;
}

EventSink& eventSink() {
    static StdoutEventSink stdoutSink;
    return installed ? *installed : stdoutSink;
}

}  // namespace cc
