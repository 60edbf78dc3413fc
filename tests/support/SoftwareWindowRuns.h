#pragma once
// The environment of a test that runs the game binary in a window: SDL's software renderer (the
// same pixels on every machine, and no GL driver in the process), and a sanitizer build's own report
// of the leak suppressions it used kept out of the game's output. Every variable it sets is put back
// as it found it when it goes.
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace cc::test {

class SoftwareWindowRuns {
public:
    SoftwareWindowRuns() {
        set("SDL_RENDER_DRIVER", "software");
        set("SDL_FRAMEBUFFER_ACCELERATION", "0");
        const char* lsan = std::getenv("LSAN_OPTIONS");
        set("LSAN_OPTIONS", std::string(lsan ? lsan : "") + ":print_suppressions=0");
    }
    ~SoftwareWindowRuns() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            if (it->value)
                setenv(it->name.c_str(), it->value->c_str(), 1);
            else
                unsetenv(it->name.c_str());
    }
    SoftwareWindowRuns(const SoftwareWindowRuns&) = delete;
    SoftwareWindowRuns& operator=(const SoftwareWindowRuns&) = delete;

private:
    struct Saved {
        std::string name;
        std::optional<std::string> value;
    };
    void set(const char* name, const std::string& value) {
        const char* before = std::getenv(name);
        saved_.push_back({name, before ? std::optional<std::string>(before) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }

    std::vector<Saved> saved_;
};

}  // namespace cc::test
