#pragma once
// Where the game's one-line events go (EventLine::print). The engine only hands them on: the app
// installs a sink that prints them and reacts to the ones it cares about (the end of a round);
// tests install one that records them. With no sink installed, lines go to stdout.
#include <string>

namespace cc {

class EventSink {
public:
    virtual ~EventSink() = default;
    /// Called once for every printed event: its name ("round_end") and its whole JSON line,
    /// without a line break. Runs on the thread that printed, inside EventLine::print.
    virtual void onEvent(const std::string& name, const std::string& line) = 0;
};

/// Writes each line to stdout and flushes it, so a tool reading the pipe sees it at once.
class StdoutEventSink : public EventSink {
public:
    void onEvent(const std::string& name, const std::string& line) override;
};

/// Makes `sink` receive every event from now on and returns the sink it replaces (nullptr for
/// the stdout default). Pass nullptr, or the returned sink, to put the previous one back. The
/// sink must outlive its installation.
EventSink* setEventSink(EventSink* sink);
/// The sink installed now, or the stdout one when none is.
EventSink& eventSink();

}  // namespace cc
