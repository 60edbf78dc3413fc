#pragma once
// Drives a run from a script file, one command a line, as a player would:
//   wait SECONDS                 real time, so it also passes while the game is halted
//   press NAME / release NAME / click NAME
//   key NAME                     a tap (down and up) of a key: R, Space, E, Escape, Up, Down, Left,
//                                Right, Enter, S, Pause, F8, F9, Delete, Undo or Redo
//   host OBJECT OPERATION JSON   a message from the host
//   print store KEY              prints {"event":"store","key":...,"value":...}
//   print scene                  prints {"event":"scene","name":...}
//   print audio                  prints {"event":"audio","music":...,"effects":...}, the loudness in percent
//   print focus                  prints {"event":"focus","path":...}, the button the keyboard's ring is on
//   print text PATH              prints {"event":"text","path":...,"text":...}, the label's text
//   print active PATH            prints {"event":"active","path":...,"active":true|false}, in the hierarchy
//   launch RATIO                 on the round scene: hold the play button until the bar shows RATIO,
//                                release it; the script goes on after the release
//   print count CLASS            prints {"event":"count","class":...,"active":N,"all":M}: objects
//                                carrying that behaviour that are active and enabled / that exist
//   await NAME SECONDS           waits (real time) until NAME is active; an error after SECONDS
//   screenshot FILE              writes the next drawn frame as a PNG (windowed runs only)
//   date yyyy/M/d                the day the game counts as today from now on
// NAME is an object's name or path (the first active match) or @Class.handler, the first active
// button bound to that handler, in the scene data or in code (a listener that names it). Blank
// lines and lines starting with # are skipped.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/LaunchDriver.h"

namespace cc {
class Engine;
class GameObject;
}

/// A script that cannot be run as written: refused before the first frame, like a bad flag.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ScriptRunner {
public:
    /// Longest wait a script may ask for, in seconds: a day.
    static constexpr double maxWaitSeconds = 86400;

    /// Reads and checks the script; throws ScriptError naming the file, line and problem, with
    /// unprintable bytes of the script escaped.
    static ScriptRunner fromFile(const std::string& path);
    static ScriptRunner fromText(const std::string& text, const std::string& name);

    /// Runs the commands that are due before the next frame of `realDelta` seconds. Returns false once
    /// the script has ended. Throws std::runtime_error when a command names nothing it can find.
    bool step(cc::Engine& engine, double realDelta);
    /// The file a screenshot command asked for since the last call, or "" (the run takes it after
    /// drawing the next frame).
    std::string takeScreenshotRequest();

private:
    struct Command {
        int line;
        std::string verb;
        std::vector<std::string> args;
    };
    void run(cc::Engine& engine, const Command& c);
    void print(cc::Engine& engine, const Command& c);
    void printStore(cc::Engine& engine, const Command& c);
    /// The loudness of the music and of the effects in percent, as the sound plays them.
    static void printAudio(cc::Engine& engine);
    static void printFocus(cc::Engine& engine);
    cc::GameObject& target(cc::Engine& engine, const Command& c) const;
    void printCount(cc::Engine& engine, const Command& c) const;
    [[noreturn]] void fail(const Command& c, const std::string& what) const;

    std::string name_;
    std::vector<Command> commands_;
    bool awaitDone(cc::Engine& engine, double realDelta);

    size_t next_ = 0;
    double waitLeft_ = 0;
    const Command* awaiting_ = nullptr;  // into commands_, which no longer changes: an await not yet met
    double awaitLeft_ = 0;
    std::string screenshot_;
    std::unique_ptr<LaunchDriver> launch_;  // the launch under way, until its release
};
