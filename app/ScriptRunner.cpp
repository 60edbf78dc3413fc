/*
 * Turns a script's text into a checked list of commands, then plays it against the engine a frame
 * at a time. fromText refuses a malformed line before anything runs, so the later code can convert
 * numbers, keys and dates without checking them again. Each step() call first settles a launch, an
 * await or a wait still under way, then runs commands in order until one needs a frame to pass.
 * Problems that show only against the live scene, such as a missing object, end the run through
 * fail() with the script's name and line.
 */
#include "app/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <utility>
#include <sstream>
#include <stdexcept>

#include "app/NumberValue.h"
#include "app/PrintableText.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Log.h"
#include "engine/services/clock/Clock.h"
#include "engine/services/events/EventLine.h"
#include "engine/services/host/HostBridge.h"
#include "engine/services/storage/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

using namespace cc;

namespace {

std::string keyChoices() {
    std::string out;
    for (const std::string& name : keyNames()) out += (out.empty() ? "" : ", ") + name;
    return out;
}

// The handler name alone is not enough: the target must still exist and carry a behaviour of
// exactly that type which has the handler, because another behaviour on the object may use the
// same handler name.
bool callsHandler(const std::vector<HandlerCall>& calls, const std::string& typeName, const std::string& handler) {
    for (const HandlerCall& call : calls) {
        GameObject* t = call.target.get();
        if (!t || call.handler != handler) continue;
        for (auto& behaviour : t->behaviours())
            if (behaviour->typeName() == typeName && behaviour->hasHandler(handler)) return true;
    }
    return false;
}

/// The first active button whose click, press or release list calls `handler` on a behaviour of
/// type `typeName`, or whose listeners bound in code say they call it.
Button* buttonBoundTo(Engine& engine, const std::string& typeName, const std::string& handler) {
    // Listeners bound in code are matched by this joined text, so class Shop and handler open look
    // for "Shop.open".
    const std::string named = typeName + "." + handler;
    for (Button* b : engine.findAll<Button>()) {
        // Passes over buttons on hidden screens, which may be bound to the same handler as the one
        // on show.
        if (!b->isActiveAndEnabled()) continue;
        if (callsHandler(b->onClick, typeName, handler) || callsHandler(b->onPress, typeName, handler) ||
            callsHandler(b->onRelease, typeName, handler))
            return b;
        if (b->clickListeners.calls(named) || b->pressListeners.calls(named) || b->releaseListeners.calls(named))
            return b;
    }
    return nullptr;
}

}  // namespace

ScriptRunner ScriptRunner::fromFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw ScriptError("script " + printableText(path) + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    return fromText(text.str(), path);
}

// Splits each line into a verb and its arguments, then checks them by verb. The first bad line
// throws, so a runner is returned only when the whole script has passed.
ScriptRunner ScriptRunner::fromText(const std::string& text, const std::string& name) {
    ScriptRunner s;
    s.name_ = name;
    std::istringstream lines(text);
    std::string line;
    // The number advances in the loop header, so skipped blank and # lines still count and an
    // error names the true line of the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // A NUL byte would end every word at it: the line is refused instead of read up to there.
        const size_t nul = line.find('\0');
        // Without a NUL, nul is npos and substr takes the whole line.
        std::istringstream words(line.substr(0, nul));
        Command c{number, "", {}};
        if (!(words >> c.verb) || c.verb[0] == '#') continue;
        auto bad = [&](const std::string& what) {
            throw ScriptError("script " + printableText(name) + ":" + std::to_string(number) + ": " + printableText(what));
        };
        if (nul != std::string::npos) bad(c.verb + " line holds a NUL byte");
        if (c.verb == "host") {
            std::string object, op, json;
            if (!(words >> object >> op)) bad("host needs OBJECT OPERATION JSON");
            // The JSON is the rest of the line and keeps its inner spaces: host Shop buy {"id": 3}
            // gives the arguments Shop, buy and {"id": 3}.
            std::getline(words >> std::ws, json);
            c.args = {object, op, json};
        } else {
            std::string w;
            while (words >> w) c.args.push_back(w);
        }
        if (c.verb == "wait") {
            if (c.args.size() != 1 || !numberWithin(c.args[0], 0, maxWaitSeconds))
                bad("wait needs SECONDS from 0 to " + numberText(maxWaitSeconds));
        } else if (c.verb == "press" || c.verb == "release" || c.verb == "click") {
            if (c.args.size() != 1) bad(c.verb + " needs one NAME");
        } else if (c.verb == "await") {
            // A wrong number of arguments also yields nullopt, so one test below covers it
            // together with a bad number. Zero lies within the range and is refused separately.
            const auto seconds = c.args.size() == 2 ? numberWithin(c.args[1], 0, maxWaitSeconds) : std::nullopt;
            if (!seconds || *seconds <= 0)
                bad("await needs NAME SECONDS, more than 0 and at most " + numberText(maxWaitSeconds));
        } else if (c.verb == "screenshot") {
            if (c.args.size() != 1) bad("screenshot needs one FILE");
        } else if (c.verb == "key") {
            if (c.args.size() != 1 || !keyNamed(c.args[0])) bad("key needs one of " + keyChoices());
        } else if (c.verb == "print") {
            // Only the form is checked here. Whether a class, object or store exists depends on
            // the engine, so that waits until the command runs.
            bool one = c.args.size() == 1 && (c.args[0] == "scene" || c.args[0] == "audio" || c.args[0] == "focus");
            bool two = c.args.size() == 2 && (c.args[0] == "store" || c.args[0] == "text" || c.args[0] == "active" ||
                                              c.args[0] == "count");
            if (!one && !two) bad("print needs: store KEY, scene, audio, focus, text PATH, active PATH or count CLASS");
        } else if (c.verb == "launch") {
            if (c.args.size() != 1 || !numberWithin(c.args[0], 0, 1)) bad("launch needs RATIO from 0 to 1");
        } else if (c.verb == "date") {
            if (c.args.size() != 1 || !parseDate(c.args[0])) bad("date needs a date yyyy/M/d");
        } else if (c.verb != "host") {
            bad("unknown command \"" + c.verb + "\"");
        }
        s.commands_.push_back(std::move(c));
    }
    return s;
}

void ScriptRunner::fail(const Command& c, const std::string& what) const {
    throw std::runtime_error("script " + printableText(name_) + ":" + std::to_string(c.line) + ": " + printableText(what));
}

// Empties the stored name as it returns it, so each request is handed over once.
std::string ScriptRunner::takeScreenshotRequest() { return std::exchange(screenshot_, std::string()); }

// The object is looked up before the time is taken off, so one that turns active on the last frame
// still counts. With 1 s allowed and frames of 0.4 s, 0.6 and then 0.2 remain, and the third
// unsuccessful look fails at -0.2.
bool ScriptRunner::awaitDone(Engine& engine, double realDelta) {
    const std::string& name = awaiting_->args[0];
    GameObject* o = name.find('/') == std::string::npos ? engine.find(name) : engine.findPath(name);
    if (o && o->activeInHierarchy()) return true;
    awaitLeft_ -= realDelta;
    if (awaitLeft_ < 0) fail(*awaiting_, name + " did not become active within " + awaiting_->args[1] + " s");
    return false;
}

// Once whatever is pending has finished, the same call goes on to the next commands without giving
// up a frame.
bool ScriptRunner::step(Engine& engine, double realDelta) {
    if (launch_) {
        launch_->beforeFrame(engine);
        if (!launch_->launched()) return true;
        launch_.reset();
    }
    if (awaiting_) {
        if (!awaitDone(engine, realDelta)) return true;
        awaiting_ = nullptr;
    }
    if (waitLeft_ > 0) {
        waitLeft_ -= realDelta;
        // The small tolerance absorbs rounding: taking 0.1 from 1 ten times leaves a tiny positive
        // rest, which would otherwise cost one more frame.
        if (waitLeft_ > 1e-9) return true;
        waitLeft_ = 0;
    }
    while (next_ < commands_.size()) {
        // next_ moves on before the command runs, so a return from inside the loop resumes at the
        // following command.
        const Command& c = commands_[next_++];
        if (c.verb == "wait") {
            waitLeft_ = std::strtod(c.args[0].c_str(), nullptr);
            // A wait of 0 takes no frame and the next command runs at once.
            if (waitLeft_ > 0) return true;
            continue;
        }
        if (c.verb == "launch") {
            launch_ = std::make_unique<LaunchDriver>(float(std::strtod(c.args[0].c_str(), nullptr)), 0);
            // The driver gets its first frame now; launched() is first asked in the next step()
            // call.
            launch_->beforeFrame(engine);
            return true;
        }
        if (c.verb == "await") {
            // Looked at from the next frame on: before the first one the scene has not started.
            awaiting_ = &c;
            awaitLeft_ = std::strtod(c.args[1].c_str(), nullptr);
            return true;
        }
        run(engine, c);
        if (c.verb == "screenshot") return true;  // the frame to draw comes first
    }
    // Reached only with no command left and nothing pending, so a closing wait, await or launch is
    // completed before the script counts as ended.
    return false;
}

// For @Shop.open the first dot splits the name into class Shop and handler open, and the bound
// button's object is returned. Any other name is looked up as a path if it holds a slash and as a
// plain name if not. Failure throws, so the reference returned refers to an active object.
GameObject& ScriptRunner::target(Engine& engine, const Command& c) const {
    const std::string& name = c.args[0];
    if (name.size() > 1 && name[0] == '@') {
        size_t dot = name.find('.');
        if (dot == std::string::npos) fail(c, "expected @Class.handler, got " + name);
        Button* b = buttonBoundTo(engine, name.substr(1, dot - 1), name.substr(dot + 1));
        if (!b) fail(c, "no active button is bound to " + name.substr(1));
        return b->gameObject();
    }
    GameObject* o = name.find('/') == std::string::npos ? engine.find(name) : engine.findPath(name);
    if (!o || !o->activeInHierarchy()) fail(c, "no active object named " + name);
    return *o;
}

void ScriptRunner::printCount(Engine& engine, const Command& c) const {
    const std::string& typeName = c.args[1];
    // Without this check a misspelt class would print as a believable count of zero.
    if (!engine.types().find(typeName)) fail(c, "print count: no behaviour class named " + typeName);
    int active = 0, all = 0;
    for (const auto& root : engine.roots())
        for (Behaviour* b : root->getBehavioursInChildren<Behaviour>(true)) {
            // Objects already due for destruction are left out, so a count taken in the frame that
            // removes them does not include them.
            if (b->typeName() != typeName || b->gameObject().destroyPending()) continue;
            // Counts inactive and disabled ones too: three behaviours with one disabled print
            // active 2 and all 3.
            ++all;
            if (b->isActiveAndEnabled()) ++active;
        }
    EventLine line("count");
    line.field("class", typeName).field("active", active).field("all", all);
    line.print();
}

void ScriptRunner::run(Engine& engine, const Command& c) {
    if (c.verb == "key") {
        // A tap: down and up within the frame.
        const Key k = *keyNamed(c.args[0]);
        engine.input().pressKey(k);
        engine.input().releaseKey(k);
    } else if (c.verb == "host") {
        // Through the bridge's own inbound checks, exactly as a message from the host app arrives.
        HostBridge* bridge = HostBridge::of(engine);
        if (!bridge) fail(c, "this run has no host bridge");
        bridge->receive(c.args[0], c.args[1], c.args[2]);
    } else if (c.verb == "screenshot") {
        screenshot_ = c.args[0];
    } else if (c.verb == "date") {
        Clock::of(engine).setDate(parseDate(c.args[0]));
    } else if (c.verb == "print") {
        print(engine, c);
    } else {
        // Only press, release and click get here: step() keeps wait, await and launch to itself,
        // and the branches above take the rest.
        GameObject& o = target(engine, c);
        Button* b = o.getBehaviour<Button>();
        if (!b) fail(c, c.args[0] + " is not a button");
        bool used = c.verb == "press" ? b->press() : c.verb == "release" ? b->release() : b->click();
        // A button that refuses the input is logged rather than failed, so the script goes on, as
        // a player's click on a disabled button would change nothing.
        if (!used) logInfo("script: " + c.args[0] + " did not respond to " + c.verb + " (not interactable)");
    }
}

void ScriptRunner::print(Engine& engine, const Command& c) {
    const std::string& what = c.args[0];
    if (what == "store") return printStore(engine, c);
    if (what == "count") return printCount(engine, c);
    if (what == "scene") {
        EventLine("scene").field("name", engine.sceneName()).print();
        return;
    }
    if (what == "audio") return printAudio(engine);
    if (what == "focus") return printFocus(engine);
    // Only text and active remain, and fromText made sure that both have a second argument.
    const std::string& path = c.args[1];
    GameObject* o = path.find('/') == std::string::npos ? engine.find(path) : engine.findPath(path);
    if (what == "active") {
        // Nothing at the path is not active either (a toast that has gone).
        bool active = o && o->activeInHierarchy();
        EventLine("active").field("path", path).rawField("active", active ? "true" : "false").print();
        return;
    }
    // Unlike active, text has no answer to give for a missing object, so it ends the script.
    if (!o) fail(c, "no object at " + path);
    Text* label = o->getBehaviour<Text>();
    if (!label) fail(c, path + " has no text label");
    EventLine("text").field("path", path).field("text", label->text).print();
}

void ScriptRunner::printFocus(Engine& engine) {
    const UISystem* ui = engine.system<UISystem>();
    // A run without a UI system and one with nothing focused both print an empty path.
    const Button* focused = ui ? ui->focused() : nullptr;
    EventLine("focus").field("path", focused ? focused->gameObject().path() : "").print();
}

void ScriptRunner::printAudio(Engine& engine) {
    const AudioSystem& audio = AudioSystem::of(engine);
    // Rounds to the nearest whole percent, so a volume of 0.456 prints 46.
    const auto percent = [&audio](bool music) { return int(std::lround(audio.groupVolume(music) * 100)); };
    EventLine("audio").field("music", percent(true)).field("effects", percent(false)).print();
}

void ScriptRunner::printStore(Engine& engine, const Command& c) {
    SettingsStore* store = engine.settings();
    if (!store) fail(c, "there is no settings store");
    EventLine line("store");
    line.field("key", c.args[1]);
    // Serves as a fallback that tells a missing string from an empty one. A key that exists but
    // returns this marker is read as an integer; with "" as the fallback, a stored empty string
    // would be taken for a number.
    const std::string absent = "\x01";
    if (!store->hasKey(c.args[1])) line.rawField("value", "null");
    else if (store->getString(c.args[1], absent) != absent) line.field("value", store->getString(c.args[1]));
    else line.field("value", store->getInt(c.args[1]));
    line.print();
}
